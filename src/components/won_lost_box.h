#pragma once
// The won/lost group of the statistics dialogs: "赢得:", "输掉:" and "合计:"
// with their counts, the won and lost percentages, and the win pie, or the
// no-values picture in its place where no game was played.
#include <QGroupBox>
#include <QPixmap>

class C_TPieChart;
class QLabel;

class TWonLostBox : public QGroupBox {
  Q_OBJECT
public:
  // The group is 330 by 130 pixels; `noValues` is the picture shown without games.
  TWonLostBox(const QString& title, const QPixmap& noValues, QWidget* parent);

  // The counts, the percentages ("##0.#" between "(" and "%)", both empty
  // when both are 0) and the pie cut to the whole won percentage.
  void ShowCounts(long long won, long long lost);
  // Nothing shown: no counts, no pie, no picture (the statistics cannot be read).
  void Clear();

  C_TPieChart* pieWon = nullptr;
  QLabel* imgNoValues = nullptr;
  QLabel* lblWon = nullptr;
  QLabel* lblLost = nullptr;
  QLabel* lblTotal = nullptr;
  QLabel* lblWonCount = nullptr;
  QLabel* lblLostCount = nullptr;
  QLabel* lblTotalCount = nullptr;
  QLabel* lblWonPercent = nullptr;
  QLabel* lblLostPercent = nullptr;
};
