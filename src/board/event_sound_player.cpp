#include "board/event_sound_player.h"

#include <QSoundEffect>

#include "platform/resource_module.h"

TEventSoundPlayer::TEventSoundPlayer(const TResourceModule& module, QObject* parent)
    : QObject(parent), module_(module) {}

TEventSoundPlayer::~TEventSoundPlayer() = default;  // the effects are children

QSoundEffect* TEventSoundPlayer::EffectFor(const QString& name) {
  const QString key = name.toUpper();
  auto found = effects_.find(key);
  if (found != effects_.end()) return found.value();
  const QUrl url = module_.Url(name, TResourceKind::Wave);
  QSoundEffect* effect = nullptr;
  if (!url.isEmpty()) {
    effect = new QSoundEffect(this);
    effect->setSource(url);
  }
  effects_.insert(key, effect);  // a missing wave is remembered as none
  return effect;
}

void TEventSoundPlayer::Stop() {
  if (playing_) playing_->stop();
  playing_ = nullptr;
  current_.clear();
}

void TEventSoundPlayer::Play(const QString& name) {
  // Whatever plays is cut off first, also when the new name has no wave.
  Stop();
  QSoundEffect* effect = EffectFor(name);
  if (!effect) return;
  effect->play();
  playing_ = effect;
  current_ = name;
}
