/*
 * Helpers for the small statistics dialogs. Three fixed colours mark won, lost and not-played
 * games. Factories create positioned labels and an OK button that accepts, and a helper names,
 * titles and fixes a dialog's frame. Each factory parents the widget it creates to the given
 * widget or dialog.
 */
#pragma once
// What the small statistics dialogs share: the colours of won, lost and
// never-played games, and their fixed form, labels and OK button.
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace stat_parts {

// As inline variables, each colour is a single object shared by every translation unit.
inline const QColor kWonColour(153, 255, 102);
inline const QColor kLostColour(255, 121, 75);
inline const QColor kNotPlayedColour(255, 255, 153);

inline QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& at,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(at);
  label->setAlignment(align);
  return label;
}

inline QPushButton* MakeOK(QDialog* dialog, int width, int y) {
  auto* button = new QPushButton(QString::fromUtf8("确定"), dialog);
  button->setObjectName(QStringLiteral("btnOK"));
  button->setDefault(true);
  // The button's right edge sits 10 pixels inside width. With width 350, x is 250 and the right
  // edge is 340.
  button->setGeometry(width - 100, y, 90, 27);
  QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
  return button;
}

// This sets the frame only. Callers set their own fixed size afterwards.
inline void FixedDialog(QDialog* dialog, const char* name, const char* caption) {
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setWindowTitle(QString::fromUtf8(caption));
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
}


}  // namespace stat_parts
