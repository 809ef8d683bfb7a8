/*
 * Builds a drop-down list whose entries carry their colour as item data, so lookup and selection
 * go by value, not by name. The constructor fills it from the standard table and then selects the
 * starting colour. A choice made in the list arrives through Qt's activated signal at UserPick,
 * which runs OnChange under Dispatch.
 */
#include "ColorBox.h"

#include <QPixmap>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "Application.h"
#include "InputRules.h"

namespace ui {

const std::vector<TColorBox::NamedColor>& TColorBox::StandardColors() {
    static const std::vector<NamedColor> colours = {
        {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000}, {"Olive", 0x008080},
        {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},  {"Gray", 0x808080},
        {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
        {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
    };
    return colours;
}

TColorBox::TColorBox(QWidget* parent, const char* name, int left, int top, int width, int height, TColor selected,
                     bool visible)
    : QComboBox(parent) {
    setObjectName(QString::fromLatin1(name));
    SetBounds(this, left, top, width, height);
    setVisible(visible);
    setFocusPolicy(Qt::StrongFocus);
    {
        const QSignalBlocker block(this);
        for (const NamedColor& c : StandardColors()) Add(c.name, c.color);
    }
    SetSelected(selected);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { UserPick(i); });
}

void TColorBox::Add(const std::string& name, TColor c) {
    QPixmap sample(12, 12);
    sample.fill(QColor::fromRgb(ToQRgb(c)));
    // The sample needs red and blue swapped, 0x000080 becoming 0xFF800000, while the data keeps
    // the unswapped value that IndexOf compares.
    addItem(QIcon(sample), QString::fromStdString(name), QVariant::fromValue(static_cast<uint>(c)));
}

TColor TColorBox::Selected() const { return static_cast<TColor>(currentData().toUInt()); }

int TColorBox::IndexOf(TColor c) const {
    for (int i = 0; i < count(); ++i)
        if (static_cast<TColor>(itemData(i).toUInt()) == c) return i;
    return -1;
}

void TColorBox::SetSelected(TColor c) {
    const QSignalBlocker block(this);
    int i = IndexOf(c);
    if (i < 0) {
        // The first unlisted colour lands at index 16, a different second one at 17, both named
        // Custom.
        Add("Custom", c);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

void TColorBox::UserPick(int i) {
    if (i < 0 || i >= count()) return;
    {
        const QSignalBlocker block(this);
        // After activated the entry is already current; a direct call still has to select it.
        setCurrentIndex(i);
    }
    if (OnChange) {
        // The copy keeps the running function alive if the handler reassigns OnChange.
        const TNotifyEvent handler = OnChange;
        Dispatch(handler);
    }
}

void TColorBox::wheelEvent(QWheelEvent* e) {
    // An ignored turn passes to the parent widget, which can scroll instead.
    if (hasFocus() && WheelTurns(this))
        QComboBox::wheelEvent(e);
    else
        e->ignore();
}

}  // namespace ui
