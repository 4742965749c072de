#include "app/ChildWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace vrt {

ChildWindows::ChildWindows(QMdiArea& area, AppContext& context) : Area(area), Context(context) {}

void ChildWindows::Register(const QString& name, Factory factory) { Factories.insert(name, std::move(factory)); }

QMdiSubWindow* ChildWindows::SubWindowOf(const QString& name) const {
    for (QMdiSubWindow* sub : Area.subWindowList(QMdiArea::CreationOrder)) {
        if (sub->widget() && sub->widget()->objectName() == name) return sub;
    }
    return nullptr;
}

QMdiSubWindow* ChildWindows::Load(const QString& name) {
    const auto factory = Factories.constFind(name);
    if (factory == Factories.constEnd()) return nullptr;
    QWidget* window = (*factory)(Context, nullptr);
    if (!window) return nullptr;
    window->setObjectName(name);
    // A window whose controls are placed by hand has no size hint of its
    // own: the size it was built at is the least it needs, or its frame
    // would open collapsed to a bare title bar.
    if (!window->layout() && !window->sizeHint().isValid()) window->setMinimumSize(window->size());
    QMdiSubWindow* sub = Area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(name + QStringLiteral("_Child"));
    // Closing the editor itself (its Close button) unloads it with its frame.
    window->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(Area.window()->windowIcon());
    sub->adjustSize();
    sub->hide();
    return sub;
}

QWidget* ChildWindows::ShowChildWindow(const QString& name) {
    if (QMdiSubWindow* open = SubWindowOf(name)) {
        open->show();
        open->widget()->show();
        Area.setActiveSubWindow(open);
        open->raise();
        return open->widget();
    }
    QMdiSubWindow* sub = Load(name);
    if (!sub) return nullptr;
    sub->show();
    sub->widget()->show();
    Area.setActiveSubWindow(sub);
    Area.cascadeSubWindows();
    return sub->widget();
}

QWidget* ChildWindows::EnsureFormLoaded(const QString& name) {
    if (QMdiSubWindow* open = SubWindowOf(name)) return open->widget();
    QMdiSubWindow* sub = Load(name);
    return sub ? sub->widget() : nullptr;
}

void ChildWindows::CloseCurAllWindows() {
    // Each window first gets its close event (a text box still being edited
    // stores its value), then goes at once rather than later: the caller
    // replaces the record next and a lingering window would show the old one.
    for (QMdiSubWindow* sub : Area.subWindowList(QMdiArea::CreationOrder)) {
        QPointer<QMdiSubWindow> alive(sub);
        sub->close();
        delete alive.data();
    }
}

QWidget* ChildWindows::Find(const QString& name) const {
    QMdiSubWindow* sub = SubWindowOf(name);
    return sub ? sub->widget() : nullptr;
}

QStringList ChildWindows::LoadedNames() const {
    QStringList names;
    for (QMdiSubWindow* sub : Area.subWindowList(QMdiArea::CreationOrder))
        if (sub->widget()) names << sub->widget()->objectName();
    return names;
}

}  // namespace vrt
