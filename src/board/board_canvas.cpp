#include "board/board_canvas.h"

#include <QPainter>
#include <QPaintEvent>

#include "board/board_input_filter.h"
#include "board/event_sound_player.h"
#include "board/number_popup.h"
#include "platform/resource_module.h"

std::string ChooseAutomaticSize(int screenWidth) {
  if (screenWidth <= 780) return "N";
  if (screenWidth <= 1000) return "M";
  if (screenWidth <= 1200) return "B";
  return "S";
}

std::string SizeTextOf(const std::string& sizeCode) {
  if (sizeCode == "N") return "030x030";
  if (sizeCode == "M") return "040x040";
  if (sizeCode == "B") return "050x050";
  if (sizeCode == "S") return "060x060";
  return std::string();
}

TBoardCanvas::TBoardCanvas(TSudoku_Interface& game, const TResourceModule& module, QWidget* parent)
    : QWidget(parent), game_(game), module_(module) {
  popUp_ = std::make_unique<TfrmKNumPopUp>(module, this);
  sounds_ = std::make_unique<TEventSoundPlayer>(module);
}

TBoardCanvas::~TBoardCanvas() = default;

void TBoardCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), composedImage_, event->rect());
}
