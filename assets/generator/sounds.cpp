// The event sounds, synthesised: soft bells and plucks for the moves, a
// fanfare for the hi-scores, a music box for the about box, applause for a
// won game. 22050 Hz, 16-bit mono PCM, each normalised to -1 dBFS with short
// fades so no sound starts or ends with a click.
#include <cmath>
#include <vector>

#include "generator.h"
#include "paint_kit.h"

namespace {

const int kRate = 22050;

using TBuffer = std::vector<double>;

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Ensure(TBuffer& buffer, size_t length) {
  if (buffer.size() < length) buffer.resize(length, 0.0);
}

// A bell: a few partials, the higher ones dying sooner.
void Bell(TBuffer& out, double start, double hz, double length, double gain) {
  const size_t first = size_t(start * kRate), count = size_t(length * kRate);
  Ensure(out, first + count);
  const double partials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 1.8}, {3.01, 0.22, 2.8}, {4.2, 0.12, 4.0}};
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    double v = 0;
    for (const auto& p : partials) v += p[1] * std::exp(-t * p[2] * 4.0 / length) * std::sin(2 * M_PI * hz * p[0] * t);
    out[first + i] += gain * attack * v;
  }
}

// A plucked string by Karplus-Strong, seeded for the same sound every run.
void Pluck(TBuffer& out, double start, double hz, double length, double gain, uint64_t seed) {
  const size_t first = size_t(start * kRate), count = size_t(length * kRate);
  Ensure(out, first + count);
  const size_t period = std::max<size_t>(2, size_t(kRate / hz));
  std::vector<double> ring(period);
  TRandom random(seed);
  for (double& v : ring) v = random.Range(-1, 1);
  double last = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t k = i % period;
    const double next = ring[(k + 1) % period];
    const double v = 0.996 * 0.5 * (ring[k] + next);
    last = ring[k];
    ring[k] = v;
    out[first + i] += gain * last;
  }
}

// A brass-like tone: harmonics falling off, a soft attack, slight vibrato.
void Brass(TBuffer& out, double start, double hz, double length, double gain) {
  const size_t first = size_t(start * kRate), count = size_t(length * kRate);
  Ensure(out, first + count);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double env = std::min(1.0, t / 0.035) * std::min(1.0, (length - t) / 0.12);
    const double vibrato = 1.0 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.3);
    phase += 2 * M_PI * hz * vibrato / kRate;
    double v = 0;
    for (int h = 1; h <= 8; ++h) v += std::sin(h * phase) / (h * (1.0 + 0.6 * h * (1.0 - std::min(1.0, t * 8))));
    out[first + i] += gain * env * v;
  }
}

// A short woodblock knock: two damped partials and a breath of noise.
void Knock(TBuffer& out, double start, double hz, double gain, uint64_t seed) {
  const size_t first = size_t(start * kRate), count = size_t(0.12 * kRate);
  Ensure(out, first + count);
  TRandom random(seed);
  double low = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    low += 0.35 * (random.Range(-1, 1) - low);
    const double v = std::exp(-t * 55) * std::sin(2 * M_PI * hz * t) +
                     0.5 * std::exp(-t * 90) * std::sin(2 * M_PI * hz * 2.76 * t) + 0.25 * std::exp(-t * 300) * low;
    out[first + i] += gain * std::min(1.0, t / 0.0015) * v;
  }
}

// A falling glide, the sound of winding back.
void Glide(TBuffer& out, double start, double fromHz, double toHz, double length, double gain) {
  const size_t first = size_t(start * kRate), count = size_t(length * kRate);
  Ensure(out, first + count);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate, u = t / length;
    const double hz = fromHz * std::pow(toHz / fromHz, u);
    phase += 2 * M_PI * hz / kRate;
    const double env = std::sin(M_PI * u);
    out[first + i] += gain * env * (std::sin(phase) + 0.3 * std::sin(2 * phase));
  }
}

// Applause: many hand claps (short band-passed noise bursts) at random
// moments, swelling, holding and dying away.
TBuffer Applause(double length, uint64_t seed) {
  TBuffer out(size_t(length * kRate), 0.0);
  TRandom random(seed);
  const int claps = int(length * 55);
  for (int c = 0; c < claps; ++c) {
    const double at = random.Range(0, length - 0.05);
    const double swell = std::min(1.0, at / 0.5) * std::min(1.0, (length - at) / 1.4);
    const double gain = random.Range(0.3, 1.0) * swell;
    const double centre = random.Range(900, 2600), q = random.Range(1.5, 3.5);
    // Band-pass biquad for this clap.
    const double w0 = 2 * M_PI * centre / kRate, alpha = std::sin(w0) / (2 * q);
    const double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w0), a2 = 1 - alpha;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const size_t first = size_t(at * kRate), count = size_t(0.045 * kRate);
    const double decay = random.Range(70, 130);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
      const double t = double(i) / kRate;
      const double x = random.Range(-1, 1) * std::exp(-t * decay);
      const double y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      out[first + i] += gain * y;
    }
  }
  return out;
}

// A small room: a few feedback echoes that soften the bells.
void Room(TBuffer& buffer, double delay, double feedback, double tail) {
  const size_t d = size_t(delay * kRate);
  Ensure(buffer, buffer.size() + size_t(tail * kRate));
  for (size_t i = d; i < buffer.size(); ++i) buffer[i] += feedback * buffer[i - d];
}

std::vector<short> Finish(TBuffer buffer) {
  const size_t fade = std::min(buffer.size() / 4, size_t(0.004 * kRate));
  for (size_t i = 0; i < fade; ++i) {
    buffer[i] *= double(i) / fade;
    buffer[buffer.size() - 1 - i] *= double(i) / fade;
  }
  double peak = 1e-9;
  for (double v : buffer) peak = std::max(peak, std::abs(v));
  const double scale = 0.891 / peak;  // -1 dBFS
  std::vector<short> out(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i)
    out[i] = short(std::lround(std::clamp(buffer[i] * scale, -1.0, 1.0) * 32767));
  return out;
}

}  // namespace

void AddSounds(TResourceSet& set) {
  {  // A rising arpeggio of bells.
    TBuffer b;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Bell(b, i * 0.085, NoteHz(notes[i]), 0.55, i == 3 ? 1.0 : 0.8);
    Room(b, 0.07, 0.25, 0.2);
    set.AddWave("New", Finish(b), kRate);
  }
  {  // Winding back, then a fresh start.
    TBuffer b;
    Glide(b, 0.0, 1300, 420, 0.2, 0.6);
    Pluck(b, 0.2, NoteHz(67), 0.45, 0.9, 11);
    Pluck(b, 0.3, NoteHz(72), 0.5, 0.9, 12);
    set.AddWave("Restart", Finish(b), kRate);
  }
  {  // A soft knock, short enough for every move.
    TBuffer b;
    Knock(b, 0.0, 880, 1.0, 21);
    set.AddWave("Place_a_number", Finish(b), kRate);
  }
  {  // Two notes down for undo, up for redo.
    TBuffer undo, redo;
    Pluck(undo, 0.0, NoteHz(76), 0.3, 1.0, 31);
    Pluck(undo, 0.09, NoteHz(71), 0.35, 1.0, 32);
    Pluck(redo, 0.0, NoteHz(71), 0.3, 1.0, 33);
    Pluck(redo, 0.09, NoteHz(76), 0.35, 1.0, 34);
    set.AddWave("Undo", Finish(undo), kRate);
    set.AddWave("Redo", Finish(redo), kRate);
  }
  set.AddWave("Won", Finish(Applause(3.6, 41)), kRate);
  {  // A gentle call for viewing the hi-scores.
    TBuffer b;
    const int notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) Brass(b, i * 0.14, NoteHz(notes[i]), i == 2 ? 0.8 : 0.2, 0.5);
    Room(b, 0.09, 0.2, 0.3);
    set.AddWave("Hi_Scor", Finish(b), kRate);
  }
  {  // A fanfare for a new hi-score: three calls, then the full chord.
    TBuffer b;
    const int calls[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) Brass(b, i * 0.13, NoteHz(calls[i]), 0.14, 0.55);
    for (int note : {72, 76, 79, 84}) Brass(b, 0.42, NoteHz(note), 1.0, 0.35);
    Bell(b, 0.42, NoteHz(96), 0.9, 0.25);
    Room(b, 0.09, 0.22, 0.3);
    set.AddWave("Scores", Finish(b), kRate);
  }
  {  // A music-box phrase.
    TBuffer b;
    const int notes[] = {84, 79, 88, 86, 84};
    const double at[] = {0.0, 0.18, 0.36, 0.62, 0.8};
    for (int i = 0; i < 5; ++i) Bell(b, at[i], NoteHz(notes[i]), 0.8, 0.7);
    Room(b, 0.11, 0.3, 0.4);
    set.AddWave("About", Finish(b), kRate);
  }
}
