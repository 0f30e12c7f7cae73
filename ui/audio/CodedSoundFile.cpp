#include "ui/audio/CodedSoundFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <vector>

namespace sorvel {

namespace {

// The containers FFmpeg may take a file for, by its demuxers' names: the MP4 box of .m4a, .mp4
// and .3gp, a bare AAC (ADTS) stream, AMR's own file, and Matroska, which .webm is. Debian's
// FFmpeg knows hundreds more, among them playlists that name other files and text formats that
// would take a page of notes for a film; none of them is a recording of a flute.
constexpr char kContainers[] = "mov,mp4,m4a,3gp,3g2,mj2,aac,amr,matroska,webm";

// The sound in them that a phone, a voice recorder or a browser writes.
constexpr std::array kCodecs = {AV_CODEC_ID_AAC,    AV_CODEC_ID_AAC_LATM, AV_CODEC_ID_ALAC,
                                AV_CODEC_ID_AMR_NB, AV_CODEC_ID_AMR_WB,   AV_CODEC_ID_OPUS,
                                AV_CODEC_ID_VORBIS};
constexpr char kDecoders[] = "aac,aac_latm,alac,amrnb,amrwb,opus,vorbis";

// Packets refused in a row past which the rest of a file is taken for no sound at all: a few
// seconds of any of those codings, longer than a damaged stretch a tuning session could use.
constexpr int kMostRefusedInARow = 250;

struct CloseInput {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct FreeDecoder {
  void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
};
struct FreeResampler {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
struct FreePacket {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FreeFrame {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

class CodedSoundFile final : public SoundSource {
 public:
  bool Open(const std::filesystem::path& path);

  int Rate() const override { return rate_; }
  int Channels() const override { return layout_.nb_channels; }
  std::optional<std::int64_t> Frames() const override { return frames_; }
  std::size_t Read(std::span<float> into) override;
  bool Broken() const override { return broken_; }
  double ShareRead() const override;

  ~CodedSoundFile() override {
    av_channel_layout_uninit(&layout_);
    av_channel_layout_uninit(&inLayout_);
  }

 private:
  // The next block of sound from the decoder into frame_; false at the end of the stream or at
  // damage that ends it.
  bool Decode();
  // frame_'s sound appended to pending_, as floats at the first block's rate and channels.
  bool Convert();
  // What the resampler still holds at the end of the sound.
  void Drain();

  std::unique_ptr<AVFormatContext, CloseInput> format_;
  std::unique_ptr<AVCodecContext, FreeDecoder> decoder_;
  std::unique_ptr<SwrContext, FreeResampler> resampler_;
  std::unique_ptr<AVPacket, FreePacket> packet_;
  std::unique_ptr<AVFrame, FreeFrame> frame_;
  int stream_ = -1;
  int rate_ = 0;
  AVChannelLayout layout_{};
  std::optional<std::int64_t> frames_;
  // The blocks' layout the resampler was made for; a stream may change it midway.
  int inRate_ = 0;
  int inFormat_ = -1;
  AVChannelLayout inLayout_{};
  std::vector<float> pending_;
  std::size_t taken_ = 0;
  // Frames handed on by Read.
  std::int64_t handed_ = 0;
  // Packets the decoder refused since the last block it sounded.
  int refused_ = 0;
  bool draining_ = false;
  bool ended_ = false;
  bool broken_ = false;
};

std::string FfmpegName(const std::filesystem::path& path) {
  // "file:" first, so that a name with a colon in it is never taken for another protocol. On
  // Windows FFmpeg's file protocol takes UTF-8 and opens by the UTF-16 name; elsewhere the
  // system's bytes go through as they are.
#ifdef _WIN32
  const std::u8string name = path.u8string();
  return "file:" + std::string(name.begin(), name.end());
#else
  return "file:" + path.native();
#endif
}

bool CodedSoundFile::Open(const std::filesystem::path& path) {
  // The reading says itself what went wrong; FFmpeg's own notes on a damaged file would only
  // fill the terminal the window was started from.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kContainers, 0);
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "codec_whitelist", kDecoders, 0);
  AVFormatContext* format = nullptr;
  const int opened = avformat_open_input(&format, FfmpegName(path).c_str(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) {
    return false;
  }
  format_.reset(format);
  if (avformat_find_stream_info(format_.get(), nullptr) < 0) {
    return false;
  }
  const AVCodec* codec = nullptr;
  stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (stream_ < 0 || codec == nullptr ||
      std::find(kCodecs.begin(), kCodecs.end(), codec->id) == kCodecs.end()) {
    return false;
  }
  const AVStream* stream = format_->streams[stream_];
  decoder_.reset(avcodec_alloc_context3(codec));
  if (!decoder_ || avcodec_parameters_to_context(decoder_.get(), stream->codecpar) < 0 ||
      avcodec_open2(decoder_.get(), codec, nullptr) < 0) {
    return false;
  }
  packet_.reset(av_packet_alloc());
  frame_.reset(av_frame_alloc());
  if (!packet_ || !frame_) {
    return false;
  }
  // The first block names the rate and channels the rest is read at.
  if (!Decode()) {
    return false;
  }
  rate_ = frame_->sample_rate;
  if (rate_ <= 0 || av_channel_layout_copy(&layout_, &frame_->ch_layout) < 0 ||
      layout_.nb_channels <= 0) {
    return false;
  }
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
    frames_ = av_rescale(format_->duration, rate_, AV_TIME_BASE);
  }
  return Convert();
}

bool CodedSoundFile::Decode() {
  for (;;) {
    const int received = avcodec_receive_frame(decoder_.get(), frame_.get());
    if (received == 0) {
      refused_ = 0;
      return true;
    }
    if (received == AVERROR_EOF) {
      return false;
    }
    if (received != AVERROR(EAGAIN)) {
      // A damaged packet the decoder took in whole and refused as it sounded it: passed over as
      // the ones it refuses on arrival are, unless the decoder refuses everything that follows.
      if (++refused_ > kMostRefusedInARow) {
        broken_ = true;
        return false;
      }
      continue;
    }
    if (draining_) {
      return false;
    }
    const int read = av_read_frame(format_.get(), packet_.get());
    if (read < 0) {
      // A file cut short ends here as at its end: what came before it is heard.
      broken_ = broken_ || read != AVERROR_EOF;
      draining_ = true;
      avcodec_send_packet(decoder_.get(), nullptr);
      continue;
    }
    if (packet_->stream_index == stream_) {
      // A damaged packet is passed over: the sound after it is still a recording to tune by.
      const int sent = avcodec_send_packet(decoder_.get(), packet_.get());
      if (sent < 0 && sent != AVERROR(EAGAIN) && ++refused_ > kMostRefusedInARow) {
        broken_ = true;
        av_packet_unref(packet_.get());
        return false;
      }
    }
    av_packet_unref(packet_.get());
  }
}

bool CodedSoundFile::Convert() {
  if (!resampler_ || frame_->sample_rate != inRate_ || frame_->format != inFormat_ ||
      av_channel_layout_compare(&frame_->ch_layout, &inLayout_) != 0) {
    SwrContext* resampler = nullptr;
    if (swr_alloc_set_opts2(&resampler, &layout_, AV_SAMPLE_FMT_FLT, rate_, &frame_->ch_layout,
                            static_cast<AVSampleFormat>(frame_->format), frame_->sample_rate, 0,
                            nullptr) < 0) {
      return false;
    }
    Drain();
    resampler_.reset(resampler);
    if (swr_init(resampler_.get()) < 0) {
      resampler_.reset();
      return false;
    }
    inRate_ = frame_->sample_rate;
    inFormat_ = frame_->format;
    av_channel_layout_uninit(&inLayout_);
    if (av_channel_layout_copy(&inLayout_, &frame_->ch_layout) < 0) {
      return false;
    }
  }
  const int room = swr_get_out_samples(resampler_.get(), frame_->nb_samples);
  if (room < 0) {
    return false;
  }
  const std::size_t start = pending_.size();
  const auto channels = static_cast<std::size_t>(layout_.nb_channels);
  pending_.resize(start + static_cast<std::size_t>(room) * channels);
  auto* out = reinterpret_cast<std::uint8_t*>(pending_.data() + start);
  const int converted =
      swr_convert(resampler_.get(), &out, room,
                  const_cast<const std::uint8_t**>(frame_->extended_data), frame_->nb_samples);
  pending_.resize(start + static_cast<std::size_t>(std::max(converted, 0)) * channels);
  av_frame_unref(frame_.get());
  return converted >= 0;
}

void CodedSoundFile::Drain() {
  if (!resampler_) {
    return;
  }
  const auto channels = static_cast<std::size_t>(layout_.nb_channels);
  const int room = swr_get_out_samples(resampler_.get(), 0);
  if (room <= 0) {
    return;
  }
  const std::size_t start = pending_.size();
  pending_.resize(start + static_cast<std::size_t>(room) * channels);
  auto* out = reinterpret_cast<std::uint8_t*>(pending_.data() + start);
  const int converted = swr_convert(resampler_.get(), &out, room, nullptr, 0);
  pending_.resize(start + static_cast<std::size_t>(std::max(converted, 0)) * channels);
}

std::size_t CodedSoundFile::Read(std::span<float> into) {
  const auto channels = static_cast<std::size_t>(layout_.nb_channels);
  const std::size_t wanted = into.size() / channels;
  while (!ended_ && pending_.size() - taken_ < wanted * channels) {
    // What was handed on already goes, so that the store stays a block or two long.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken_));
    taken_ = 0;
    if (!Decode()) {
      Drain();
      ended_ = true;
    } else if (!Convert()) {
      broken_ = true;
      ended_ = true;
    }
  }
  const std::size_t frames = std::min(wanted, (pending_.size() - taken_) / channels);
  std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(taken_), frames * channels,
              into.begin());
  taken_ += frames * channels;
  handed_ += static_cast<std::int64_t>(frames);
  return frames;
}

// A box that gives the length (an M4A's, a WebM's) counts by the frames; a bare AAC or AMR
// stream has FFmpeg guess its length from the bit rate, seconds out on a variable one, and
// counts by the bytes of the file gone through the demuxer, a few packets ahead of the sound.
double CodedSoundFile::ShareRead() const {
  if (frames_ && *frames_ > 0 &&
      format_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE) {
    return std::min(1.0, static_cast<double>(handed_) / static_cast<double>(*frames_));
  }
  const std::int64_t size = avio_size(format_->pb);
  const std::int64_t at = avio_tell(format_->pb);
  if (size <= 0 || at < 0) {
    return 0.0;
  }
  return std::min(1.0, static_cast<double>(at) / static_cast<double>(size));
}

}  // namespace

std::unique_ptr<SoundSource> OpenCodedSoundFile(const std::filesystem::path& path) {
  auto file = std::make_unique<CodedSoundFile>();
  if (!file->Open(path)) {
    return nullptr;
  }
  return file;
}

}  // namespace sorvel
