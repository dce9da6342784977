#pragma once
// filters/base/ is the bottom room of the effect framework: the seams the
// window fills and the framework's log. It includes no other room.
//
// What the effect framework needs of the layers above it: the image window
// (progress widget, view tools, stroke overlays), the tool palette, message
// boxes, the settings store and a timer source. The window layer hands real
// implementations in; tests hand fakes.

#include "kernel/Settings.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QAction;
class QIcon;
class QKeySequence;
class QWidget;

namespace Zelto {
class ISettings;
}

namespace Zelto::DataStorage {
class DataPyramid;
}

namespace Zelto::Document::Filters {

// A seam with one implementation in use: the one set, else the seam's
// built-in one; setting null restores the built-in one.
template <class Seam>
class ReplaceableSeam
{
public:
    static Seam& current() { return s_set ? *s_set : Seam::builtIn(); }
    static void set(Seam* seam) { s_set = seam; }

private:
    static inline Seam* s_set = nullptr;
};

// Timers of the filters. The default runs on QObject::startTimer; a test
// clock delivers QTimerEvents itself when its time is advanced.
class FilterClock : public ReplaceableSeam<FilterClock>
{
public:
    virtual ~FilterClock() = default;
    // Starts a single-purpose timer for the owner; answers its id (> 0).
    virtual int startTimer(QObject* owner, int milliseconds) = 0;
    virtual void killTimer(QObject* owner, int id) = 0;

    // The Qt timers.
    static FilterClock& builtIn();
};

// The image window a filter is attached to.
class FilterView
{
public:
    virtual ~FilterView() = default;
    // Parent of the progress bar, message boxes and popups.
    virtual QWidget* widget() = 0;
    // Shows the widget (null: removes the current one) after the delay.
    virtual void setProgressWidget(QWidget* widget, int delayMs) = 0;
    // Installs the view tool (null: none).
    virtual void setTool(QObject* tool) = 0;
    // The window's hand and zoom tools.
    virtual QObject* handTool() { return nullptr; }
    virtual QObject* zoomTool() { return nullptr; }

    // Stroke overlays on the fast viewport; false without one.
    virtual bool hasFastViewport() const { return false; }
    virtual void connectOverlay(DataStorage::DataPyramid* pyramid, int displayMode, float opacity)
    {
        (void)pyramid, (void)displayMode, (void)opacity;
    }
    virtual void disconnectOverlay(DataStorage::DataPyramid*) {}
    virtual bool isOverlayConnected(DataStorage::DataPyramid*) const { return false; }
    virtual void setOverlayVisible(DataStorage::DataPyramid*, bool) {}
    virtual void setOverlayDisplayMode(DataStorage::DataPyramid*, int) {}
};

// The tool palette a filter fills with its tools.
class ToolPaletteHost
{
public:
    virtual ~ToolPaletteHost() = default;
    // The palette object: it emits "actionTriggered(QAction*)".
    virtual QObject* object() = 0;
    virtual void addToolAction(QAction* action) = 0;
    // Puts the action in front of "before", or at the end when "before" is
    // not in the palette. Hosts without an order just append.
    virtual void insertToolAction(QAction* before, QAction* action)
    {
        (void)before;
        addToolAction(action);
    }
    virtual void addSeparator() = 0;
    // Whether the last entry is a separator (or the palette is empty).
    virtual bool endsWithSeparator() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

// Message boxes of the filters. Tests replace them so that nothing waits
// for a person.
class FilterDialogs : public ReplaceableSeam<FilterDialogs>
{
public:
    virtual ~FilterDialogs() = default;
    // A Yes/No question; answers QMessageBox::Yes or QMessageBox::No.
    virtual int ask(QWidget* parent, const QString& title, const QString& text) = 0;
    // A modal error box with one OK button.
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    // A modal warning box with one OK button.
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;

    // The QMessageBox implementation.
    static FilterDialogs& builtIn();
};

// One labelled integer row of the brush popup. Its widget emits
// "finalizedValue(int)" when an edit ends; the row object is deleted with
// its widget.
class BrushParamRow
{
public:
    virtual ~BrushParamRow() = default;
    virtual QWidget* widget() = 0;
    // A positive middle value makes the scale non-linear around it.
    virtual void setRange(int minimum, int maximum, int middle) = 0;
    virtual void setValue(int value) = 0;
    virtual int value() const = 0;
    virtual void setTexts(const QString& caption, const QString& statusTip) = 0;
};

// Palette services of the higher layers: the style's icon for a name and
// the hot-key registry (the user's stored key, else the default).
struct ToolPaletteServices
{
    QIcon (*icon)(const QString& name) = nullptr;
    void (*registerShortcut)(QAction* action, const QString& name, const QKeySequence& defaultKey) = nullptr;
    // The parameter rows of the brush popup; without it plain spin-box rows.
    BrushParamRow* (*makeParamRow)(QWidget* parent) = nullptr;

    static ToolPaletteServices& current();
};

// The settings store of the filters: the one set, else the application's,
// else a process-wide store in memory.
ISettings* filterSettings();
void setFilterSettings(ISettings* store);

// Writes the settings store at once, after a change the person made (a
// preset saved, deleted or imported, the values kept at close): a failure
// is shown over `parent` ("Error writing <settings file>") and logged, and
// the old file stays. False when the store could not be written. A Save,
// Delete or import the person asked for waits for another writer's lock as
// long as a first write does (SyncRequest::Asked); a close may give up at
// once after an earlier write could not have the file. The store writes
// nothing on its own while the box is up.
bool storeSettingsNow(QWidget* parent, SyncRequest request = SyncRequest::Automatic);

} // namespace Zelto::Document::Filters
