/*
 * Stores string and integer settings through QSettings. Every read or write opens a fresh
 * QSettings object for the organisation and the given group, so nothing is kept between calls
 * except the organisation name.
 */
#include "gui/qt_settings_store.h"

#include <QSettings>
#include <utility>

namespace voz::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString organisation) : organisation_(std::move(organisation)) {}

// Each group is its own QSettings application under the organisation, so that on Windows
// the values sit directly in the group's registry key.
std::string QtSettingsStore::readString(const std::string& group, const std::string& key,
                                        const std::string& fallback) const {
    QSettings settings(organisation_, qs(group));
    // The fallback is passed as QSettings' default value, so a missing key returns it unchanged.
    return settings.value(qs(key), qs(fallback)).toString().toStdString();
}

void QtSettingsStore::writeString(const std::string& group, const std::string& key,
                                  const std::string& value) {
    QSettings settings(organisation_, qs(group));
    settings.setValue(qs(key), qs(value));
}

int QtSettingsStore::readInteger(const std::string& group, const std::string& key,
                                 int fallback) const {
    QSettings settings(organisation_, qs(group));
    bool ok = false;
    // A missing key gives an invalid QVariant, and toInt reports failure for it. A stored value
    // that is not an integer also falls back: a stored "abc" returns fallback, while "42" returns
    // 42.
    const int value = settings.value(qs(key)).toInt(&ok);
    return ok ? value : fallback;
}

void QtSettingsStore::writeInteger(const std::string& group, const std::string& key, int value) {
    QSettings settings(organisation_, qs(group));
    settings.setValue(qs(key), value);
}

}  // namespace voz::gui
