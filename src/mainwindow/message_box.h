#pragma once
// The game's message boxes: a fixed text, an icon and one of four button
// sets, shown modally over the main window. The standard buttons speak
// Chinese through Qt's zh_CN translation, loaded at start-up.
#include <string>

#include "shared/game_view.h"

class QWidget;

// Texts written with the classic "\r" line breaks show them as new lines.
std::string MessageBoxText(const std::string& text);

// The window title of each icon ("信息", "警告", "确认", "错误").
const char* MessageBoxTitle(TMsgIcon icon);

// Shows the box and returns the button pressed; closing it with Esc or the
// window's close button counts as Cancel or No where the set has one.
TMsgAnswer ShowMessageBox(QWidget* parent, const std::string& text, TMsgIcon icon, TMsgButtons buttons);
