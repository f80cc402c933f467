#include "mainwindow/help_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

#include "mainwindow/message_box.h"
#include "storage/app_config.h"

QString HelpIndexPath() {
  return QString::fromStdString(ApplicationConfig().ProgramFolder()) + QStringLiteral("help/index.html");
}

THelpViewer::THelpViewer(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

THelpViewer::~THelpViewer() {
  qApp->removeEventFilter(this);
  delete window_;
}

bool THelpViewer::Open() {
  const QString path = HelpIndexPath();
  if (!QFileInfo(path).isReadable()) {
    ShowMessageBox(QApplication::activeWindow(), kHelpErrorMessage, TMsgIcon::Warning, TMsgButtons::OK);
    return false;
  }
  // While a dialog runs modally, a window of its own is the only one that
  // takes input, so the help becomes a window of that dialog.
  QWidget* owner = QApplication::activeModalWidget();
  if (window_ && window_->parentWidget() != owner) delete window_;
  if (!window_) {
    window_ = new QTextBrowser(owner);
    window_->setWindowFlags(Qt::Window);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setOpenExternalLinks(true);
    window_->setWindowTitle(QStringLiteral("Vornix 2008 帮助"));
    window_->resize(760, 600);
  }
  window_->setSource(QUrl::fromLocalFile(path));
  window_->show();
  window_->raise();
  window_->activateWindow();
  return true;
}

bool THelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && !key->isAutoRepeat()) {
      Open();
      return true;  // handled: no other help is asked
    }
  }
  return QObject::eventFilter(watched, event);
}
