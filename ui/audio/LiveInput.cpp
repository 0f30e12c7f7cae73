#include "ui/audio/LiveInput.h"

#include <QAudioSource>
#include <QByteArray>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/pitch/PitchDetector.h"

namespace sorvel {

namespace {

// The device's own rate and channels in a sample format the tuner reads.
std::optional<QAudioFormat> FormatFor(const QAudioDevice& device) {
  QAudioFormat format = device.preferredFormat();
  if (format.sampleRate() <= 0 || format.channelCount() <= 0) {
    return std::nullopt;
  }
  if (format.sampleFormat() == QAudioFormat::Float ||
      format.sampleFormat() == QAudioFormat::Int16) {
    return format;
  }
  for (QAudioFormat::SampleFormat sampleFormat : {QAudioFormat::Float, QAudioFormat::Int16}) {
    format.setSampleFormat(sampleFormat);
    if (device.isFormatSupported(format)) {
      return format;
    }
  }
  return std::nullopt;
}

// One channel, full scale ±1, from the interleaved frames of `bytes`.
std::vector<float> MonoSamples(const QByteArray& bytes, const QAudioFormat& format) {
  const int channels = format.channelCount();
  const int frameBytes = format.bytesPerFrame();
  const auto frames = static_cast<std::size_t>(bytes.size() / frameBytes);
  std::vector<float> mono(frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const char* at = bytes.constData() + frame * static_cast<std::size_t>(frameBytes);
    float sum = 0.0f;
    for (int channel = 0; channel < channels; ++channel) {
      sum += format.normalizedSampleValue(at + channel * format.bytesPerSample());
    }
    mono[frame] = sum / static_cast<float>(channels);
  }
  return mono;
}

}  // namespace

LiveInput::LiveInput(QObject* parent) : QObject(parent) {}

LiveInput::~LiveInput() {
  Stop();
}

bool LiveInput::Start(const QAudioDevice& device) {
  Stop();
  const std::optional<QAudioFormat> format = FormatFor(device);
  if (device.isNull() || !format) {
    return false;
  }
  format_ = *format;
  detector_.reset();
  track_.clear();
  source_ = std::make_unique<QAudioSource>(device, format_);
  connect(source_.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::StoppedState && source_ && source_->error() != QAudio::NoError) {
      emit Lost();
    }
  });
  stream_ = source_->start();
  if (stream_ == nullptr || source_->error() != QAudio::NoError) {
    Stop();
    return false;
  }
  connect(stream_, &QIODevice::readyRead, this, &LiveInput::ReadBlock);
  return true;
}

void LiveInput::Stop() {
  if (source_) {
    source_->disconnect(this);
    source_->stop();
    source_.reset();
  }
  stream_ = nullptr;
}

bool LiveInput::Listening() const {
  return source_ != nullptr;
}

void LiveInput::ReadBlock() {
  if (stream_) {
    Hear(MonoSamples(stream_->readAll(), format_), format_.sampleRate());
  }
}

void LiveInput::Hear(std::span<const float> samples, int sampleRate) {
  if (!detector_ || sampleRate != rate_) {
    detector_ = std::make_unique<PitchDetector>(sampleRate);
    rate_ = sampleRate;
    track_.clear();
  }
  const std::size_t before = track_.size();
  detector_->Hear(samples, track_);
  if (track_.size() == before) {
    return;
  }
  const double from = track_.back().seconds - kKeptSeconds;
  track_.erase(track_.begin(),
               std::find_if(track_.begin(), track_.end(),
                            [from](const PitchPoint& point) { return point.seconds >= from; }));
  emit Heard();
}

SystemInputs::SystemInputs(std::function<QList<QAudioDevice>()> list, QObject* parent)
    : InputDevices(parent), list_(std::move(list)) {
  auto* media = new QMediaDevices(this);
  connect(media, &QMediaDevices::audioInputsChanged, this, &InputDevices::Changed);
}

QList<InputDevices::Input> SystemInputs::List() {
  devices_ = list_();
  QList<Input> inputs;
  for (const QAudioDevice& device : devices_) {
    inputs.push_back({device.id(), device.description(), device.isDefault()});
  }
  return inputs;
}

bool SystemInputs::Start(LiveInput& live, const QByteArray& id) {
  for (const QAudioDevice& device : devices_) {
    if (device.id() == id) {
      return live.Start(device);
    }
  }
  return false;
}

}  // namespace sorvel
