/*
 * Turns the game's message requests into modal Qt message boxes. MessageBoxText normalises the
 * text's line breaks, MessageBoxTitle picks the window title from the icon, and ShowMessageBox
 * maps the icon and button set onto QMessageBox's. It then runs the box and maps the button
 * pressed back to a TMsgAnswer.
 */
#include "mainwindow/message_box.h"

#include <QMessageBox>

std::string MessageBoxText(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  // A lone CR or a CR LF pair becomes a single '\n', while a lone LF is kept. For example,
  // "a\r\nb\rc" becomes "a\nb\nc".
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      result += text[i];
    } else {
      result += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one break
    }
  }
  return result;
}

const char* MessageBoxTitle(TMsgIcon icon) {
  switch (icon) {
    case TMsgIcon::Information: return "信息";
    case TMsgIcon::Warning: return "警告";
    case TMsgIcon::Confirmation: return "确认";
    case TMsgIcon::Error: return "错误";
  }
  // This is reached only by a value outside the four enumerators.
  return "信息";
}

TMsgAnswer ShowMessageBox(QWidget* parent, const std::string& text, TMsgIcon icon, TMsgButtons buttons) {
  QMessageBox::Icon boxIcon = QMessageBox::Information;
  switch (icon) {
    case TMsgIcon::Information: boxIcon = QMessageBox::Information; break;
    case TMsgIcon::Warning: boxIcon = QMessageBox::Warning; break;
    case TMsgIcon::Confirmation: boxIcon = QMessageBox::Question; break;
    case TMsgIcon::Error: boxIcon = QMessageBox::Critical; break;
  }
  // For the OK set, the single Ok button serves as both the default and the escape button.
  QMessageBox::StandardButtons set = QMessageBox::Ok;
  QMessageBox::StandardButton byDefault = QMessageBox::Ok;
  QMessageBox::StandardButton onEscape = QMessageBox::Ok;
  switch (buttons) {
    case TMsgButtons::OK: break;
    case TMsgButtons::OKCancel:
      set = QMessageBox::Ok | QMessageBox::Cancel;
      onEscape = QMessageBox::Cancel;
      break;
    case TMsgButtons::YesNo:
      set = QMessageBox::Yes | QMessageBox::No;
      byDefault = QMessageBox::Yes;
      onEscape = QMessageBox::No;
      break;
    case TMsgButtons::YesNoCancel:
      set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      byDefault = QMessageBox::Yes;
      onEscape = QMessageBox::Cancel;
      break;
  }
  QMessageBox box(boxIcon, QString::fromUtf8(MessageBoxTitle(icon)), QString::fromStdString(MessageBoxText(text)),
                  set, parent);
  // Plain text format keeps characters such as '<' from being read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(byDefault);
  box.setEscapeButton(onEscape);
  box.exec();
  // A box closed without a standard button being clicked gives NoButton, which is counted as the
  // escape button. In the YesNo set, for example, that answer is No.
  QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  if (pressed == QMessageBox::NoButton) pressed = onEscape;
  switch (pressed) {
    case QMessageBox::Cancel: return TMsgAnswer::Cancel;
    case QMessageBox::Yes: return TMsgAnswer::Yes;
    case QMessageBox::No: return TMsgAnswer::No;
    default: return TMsgAnswer::OK;
  }
}
