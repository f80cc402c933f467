#pragma once
// The advice window: a notice with a picture and a box that stops it from
// being shown again, for the advisory messages of section "Show_Messages".
// The preferences routine asks the view; the view opens this window through
// ShowAdviceWindow and reports the box.
#include <QString>
#include <string>

#include "components/advanced_form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class TResourceModule;

// The picture pages of the notebook.
inline constexpr int kAdvicePageColours = 0;   // "颜色"
inline constexpr int kAdvicePage640x480 = 1;   // "640x480"

class TfrmKMsgAdvice : public C_TAdvancedForm {
  Q_OBJECT
public:
  TfrmKMsgAdvice(QWidget* owner, const TResourceModule& module);

  void SetMessage(const QString& text);
  // 0 "颜色", 1 "640x480"; any other page shows the first.
  void SetPage(int page);
  bool DoNotShowAgain() const;

  QLabel* lblMessage = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  QCheckBox* chkNotDisplay = nullptr;
  QPushButton* btnOK = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void btnOKClick();
  void RepaintOwner();
  QFrame* line_ = nullptr;
};

// Shows the message modally over `owner` with the picture page; returns
// whether "不要再显示这个消息框(&D)" was ticked when it closed.
bool ShowAdviceWindow(QWidget* owner, const TResourceModule& module, const std::string& text, int page);
