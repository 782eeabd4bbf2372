/*
 * Extends QDoubleSpinBox with a page step of its own and an optional hexadecimal mode. In that
 * mode, text conversion and validation use base 16 instead of the decimal defaults.
 */
#include "gui/spin_box.h"

namespace voz::gui {

void SpinBox::stepBy(int steps) {
    // Qt pages by ten single steps.
    if (steps == 10 || steps == -10) {
        // For example, with pageStep_ 5 and value 20, PageUp gives 25 rather than ten single
        // steps. setValue still clamps the result to the range.
        setValue(value() + (steps > 0 ? pageStep_ : -pageStep_));
        return;
    }
    QDoubleSpinBox::stepBy(steps);
}

QString SpinBox::textFromValue(double value) const {
    if (!hexadecimal_) return QDoubleSpinBox::textFromValue(value);
    // The value is truncated to a whole number before printing, so 255 shows as "FF".
    return QString::number(static_cast<qlonglong>(value), 16).toUpper();
}

double SpinBox::valueFromText(const QString& text) const {
    if (!hexadecimal_) return QDoubleSpinBox::valueFromText(text);
    // Text that does not parse as hexadecimal gives 0.
    return static_cast<double>(text.trimmed().toLongLong(nullptr, 16));
}

QValidator::State SpinBox::validate(QString& text, int& pos) const {
    if (!hexadecimal_) return QDoubleSpinBox::validate(text, pos);
    const QString digits = text.trimmed();
    if (digits.isEmpty()) return QValidator::Intermediate;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok, 16);
    if (!ok) return QValidator::Invalid;
    // Only the maximum is checked here. With a maximum of 255, "FF" is Acceptable and "100" (256)
    // is Invalid. Empty text is Intermediate, so the field can be cleared while typing.
    return value <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
}

}  // namespace voz::gui
