#pragma once
// The player of the event sounds: one wave of the resource module at a time,
// played from memory without waiting. A new sound cuts off the one that plays;
// a name the module has no wave for stops playback. Without an audio device
// nothing is heard and nothing fails.
#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;
class TResourceModule;

class TEventSoundPlayer : public QObject {
  Q_OBJECT

public:
  explicit TEventSoundPlayer(const TResourceModule& module, QObject* parent = nullptr);
  ~TEventSoundPlayer() override;

  void Play(const QString& name);
  void Stop();
  // The wave last started, "" once stopped (or after an unknown name).
  QString CurrentName() const { return current_; }

private:
  // A wave of the module, and its effect once it is loaded (none without an
  // audio output).
  struct TWave {
    bool Exists = false;
    QSoundEffect* Effect = nullptr;
  };
  TWave WaveFor(const QString& name);
  const TResourceModule& module_;
  QHash<QString, TWave> waves_;  // looked up once per name
  QSoundEffect* playing_ = nullptr;
  QString current_;
};
