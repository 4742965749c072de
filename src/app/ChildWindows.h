#pragma once
// The child windows of the main window: every editor is opened through
// ShowChildWindow, so a second request brings the open one to the front
// instead of opening a copy. A window is known by its name (its class name,
// also its objectName) and created by the factory registered for that name.
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "app/AppContext.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vrt {

class ChildWindows {
public:
    using Factory = std::function<QWidget*(AppContext&, QWidget* parent)>;

    ChildWindows(QMdiArea& area, AppContext& context);

    // One line per window: windows.Add<FrmOptFeatures>("FrmOptFeatures").
    template <class Window>
    void Add(const QString& name) {
        Register(name, [](AppContext& context, QWidget* parent) { return new Window(context, parent); });
    }
    void Register(const QString& name, Factory factory);
    bool IsRegistered(const QString& name) const { return Factories.contains(name); }

    // Brings the loaded window of that name to the front, or loads it, shows
    // it and cascades the child windows. Null for a name nobody registered.
    QWidget* ShowChildWindow(const QString& name);
    // Loads the window without showing it when it is not loaded yet.
    QWidget* EnsureFormLoaded(const QString& name);
    // Unloads every child window, shown or hidden.
    void CloseCurAllWindows();

    // The loaded window of that name, or null.
    QWidget* Find(const QString& name) const;
    // Names of the loaded windows, in creation order.
    QStringList LoadedNames() const;

private:
    QMdiSubWindow* SubWindowOf(const QString& name) const;
    QMdiSubWindow* Load(const QString& name);

    QMdiArea& Area;
    AppContext& Context;
    QHash<QString, Factory> Factories;
};

}  // namespace vrt
