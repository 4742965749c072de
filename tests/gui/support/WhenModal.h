#pragma once
// Acts on a modal window as soon as it is shown: the act runs inside that
// window's own event loop (exec()), as a user's clicks would.
//   WhenModal info(QStringLiteral("FrmRadioInfo"), [](QWidget* w) { w->close(); });
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vrt::test {

class WhenModal {
public:
    WhenModal(const QString& name, std::function<void(QWidget*)> act) : Name(name), Act(std::move(act)) {
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != Name || !modal->isVisible()) return;
            Poll.stop();
            Seen = true;
            Act(modal);
        });
        Poll.start(10);
    }
    bool Seen = false;

private:
    QString Name;
    std::function<void(QWidget*)> Act;
    QTimer Poll;
};

}  // namespace vrt::test
