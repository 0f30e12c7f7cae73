// The microphone as the tuner hears it: a sound card's input through Qt Multimedia, each
// block of sound handed to the pitch detector as it comes; and the inputs there are, followed
// as they come and go (InputDevices).
//
// The input is opened in the device's own rate and channels, in floating point or 16-bit
// samples, whichever the device takes (the first of the two it offers), and mixed to one
// channel. The track kept is the last few seconds: enough for the held note's last second and
// the slide into it.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "core/pitch/PitchTrack.h"

class QAudioSource;
class QIODevice;

namespace sorvel {

class PitchDetector;

class LiveInput : public QObject {
  Q_OBJECT

 public:
  static constexpr double kKeptSeconds = 4.0;

  explicit LiveInput(QObject* parent = nullptr);
  ~LiveInput() override;

  // Listens to `device` from now on, after whatever it listened to before; false, and not
  // listening, when the device takes neither sample format or will not start.
  bool Start(const QAudioDevice& device);
  void Stop();
  bool Listening() const;

  // The pitch of the last kKeptSeconds heard, its times from the start of listening.
  const PitchTrack& Track() const { return track_; }

  // Hears a block of one-channel sound of `sampleRate`, as a block from the device is heard;
  // a new rate starts a new track. The device's blocks come here, and a test's sound too.
  void Hear(std::span<const float> samples, int sampleRate);

 signals:
  // New points in the track.
  void Heard();
  // The device stopped by itself: unplugged, taken by another program, or refused.
  void Lost();

 private:
  void ReadBlock();

  std::unique_ptr<QAudioSource> source_;
  QPointer<QIODevice> stream_;
  QAudioFormat format_;
  std::unique_ptr<PitchDetector> detector_;
  int rate_ = 0;
  PitchTrack track_;
};

// The sound inputs there are, and word when they come and go: a headset plugged in, a USB
// microphone pulled out, a sound server's input that moved. The tuner lists them and follows
// Changed. The system's are SystemInputs; a test gives its own, to come and go with no sound
// card.
class InputDevices : public QObject {
  Q_OBJECT

 public:
  struct Input {
    // An input that goes and comes back has the same id, so it is known again.
    QByteArray id;
    QString description;
    bool isDefault = false;
  };

  using QObject::QObject;

  virtual QList<Input> List() = 0;
  // Has `live` listen to the input `id` of the last List(); false, and not listening, when the
  // input will not open.
  virtual bool Start(LiveInput& live, const QByteArray& id) = 0;

 signals:
  // The inputs changed: List() says which there are now.
  void Changed();
};

// The inputs Qt Multimedia lists (or `list` gives), followed through QMediaDevices: PulseAudio
// or ALSA on Linux, Windows Media Foundation on Windows.
class SystemInputs : public InputDevices {
  Q_OBJECT

 public:
  explicit SystemInputs(std::function<QList<QAudioDevice>()> list, QObject* parent = nullptr);

  QList<Input> List() override;
  bool Start(LiveInput& live, const QByteArray& id) override;

 private:
  std::function<QList<QAudioDevice>()> list_;
  QList<QAudioDevice> devices_;
};

}  // namespace sorvel
