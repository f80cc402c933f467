#include "board/event_sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/resource_module.h"

TEventSoundPlayer::TEventSoundPlayer(const TResourceModule& module, QObject* parent)
    : QObject(parent), module_(module) {}

TEventSoundPlayer::~TEventSoundPlayer() = default;  // the effects are children

namespace {

// Without any audio output no effect is made at all: loading a wave starts
// Qt's sample-loading thread, which gains nothing there and can stall the
// process when effects are made and dropped in quick succession.
bool HasAudioOutput() {
  static const bool has = !QMediaDevices::audioOutputs().isEmpty();
  return has;
}

}  // namespace

TEventSoundPlayer::TWave TEventSoundPlayer::WaveFor(const QString& name) {
  const QString key = name.toUpper();
  auto found = waves_.find(key);
  if (found != waves_.end()) return found.value();
  TWave wave;
  const QUrl url = module_.Url(name, TResourceKind::Wave);
  wave.Exists = !url.isEmpty();  // a missing wave is remembered as none
  if (wave.Exists && HasAudioOutput()) {
    wave.Effect = new QSoundEffect(this);
    wave.Effect->setSource(url);
  }
  waves_.insert(key, wave);
  return wave;
}

void TEventSoundPlayer::Stop() {
  if (playing_) playing_->stop();
  playing_ = nullptr;
  current_.clear();
}

void TEventSoundPlayer::Play(const QString& name) {
  // Whatever plays is cut off first, also when the new name has no wave.
  Stop();
  const TWave wave = WaveFor(name);
  if (!wave.Exists) return;
  current_ = name;
  if (!wave.Effect) return;  // no audio output: nothing to hear
  wave.Effect->play();
  playing_ = wave.Effect;
}
