#include "gui/spin_box.h"

namespace voz::gui {

void SpinBox::stepBy(int steps) {
    // Qt pages by ten single steps.
    if (steps == 10 || steps == -10) {
        setValue(value() + (steps > 0 ? pageStep_ : -pageStep_));
        return;
    }
    QDoubleSpinBox::stepBy(steps);
}

}  // namespace voz::gui
