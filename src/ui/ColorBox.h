#pragma once
#include <string>
#include <vector>

#include <QComboBox>

#include "Controls.h"

namespace ui {

// A list of named colours, each shown with a sample of its colour. It always has a colour
// selected; only a user's choice fires OnChange. Like every list, the mouse wheel changes it
// only while it has the focus, so that scrolling the page past it changes nothing.
class TColorBox : public QComboBox {
public:
    struct NamedColor {
        const char* name;
        TColor color;
    };
    // The sixteen standard colours, in the order the list shows them.
    static const std::vector<NamedColor>& StandardColors();

    TColorBox(QWidget* parent, const char* name, int left, int top, int width, int height, TColor selected,
              bool visible = true);
    TNotifyEvent OnChange;

    TColor Selected() const;
    // From code: fires no OnChange. A colour that is not listed yet is added to the list.
    void SetSelected(TColor c);
    int Count() const { return count(); }
    std::string Item(int i) const { return itemText(i).toStdString(); }
    // The entry showing colour `c`, or -1.
    int IndexOf(TColor c) const;

    // What a user does: chooses entry i (an index outside the list changes nothing).
    void UserPick(int i);

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    void Add(const std::string& name, TColor c);
};

}  // namespace ui
