#include "engine/score.h"

namespace {

// Level bonus factors in hundredths and time limits, by level code.
constexpr int kLevelBonusPercent[kLevelCount] = {10, 15, 20, 25, 30};
constexpr int kTimeLimitSeconds[kLevelCount] = {1200, 1800, 2400, 3000, 3600};

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

int64_t RoundHalfEven(int64_t n, int64_t d) {
  int64_t q = n / d;  // truncated toward zero
  const int64_t r = n % d;
  const int64_t twice = Abs(r) * 2;
  const int64_t away = n < 0 ? -1 : 1;
  if (twice > d || (twice == d && q % 2 != 0)) q += away;
  return q;
}

int32_t NetScore(const TSudoku_Base& game) {
  return game.Points - game.SuggestPenalty - game.UndoPenalty - game.RedoPenalty - game.ErrorPenalty -
         game.BookmarkPenalty;
}

int32_t LevelTimeLimit(int level) {
  return level >= 0 && level < kLevelCount ? kTimeLimitSeconds[level] : 0;
}

int32_t LevelBonus(const TSudoku_Base& game) {
  if (game.Level < 0 || game.Level >= kLevelCount) return 0;
  // Exact arithmetic, so a product that is a true half rounds to even.
  return static_cast<int32_t>(Abs(RoundHalfEven(int64_t{NetScore(game)} * kLevelBonusPercent[game.Level], 100)));
}

int32_t TimeBonus(const TSudoku_Base& game, int64_t t) {
  const int64_t limit = LevelTimeLimit(game.Level);
  if (limit == 0) return 0;
  const int64_t half = RoundHalfEven(limit, 2);
  const int64_t net = NetScore(game);
  if (t > limit) return 0;
  if (t <= half) return static_cast<int32_t>(Abs(RoundHalfEven(net, 4)));
  // net x 0.25 x (100 - (t - h) x 100 / h) / 100 = net x (2h - t) / 4h
  return static_cast<int32_t>(Abs(RoundHalfEven(net * (2 * half - t), 4 * half)));
}

void AddWinningBonuses(TSudoku_Base& game, int64_t elapsedSeconds) {
  const int32_t level = LevelBonus(game);
  const int32_t time = TimeBonus(game, elapsedSeconds);
  game.Points += level + time;
}
