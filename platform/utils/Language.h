#pragma once

#include <QObject>

namespace utils {

// Tells the models that the user-interface language changed, so that the
// titles they hold are read again in the new language. The application
// announces a change with a LanguageChange event whenever a translator is
// installed or removed; this object watches the application for it.
class Language : public QObject
{
    Q_OBJECT

public:
    // The one watcher of the running application; it is created on first use
    // and lives as long as the application object.
    static Language& instance();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Language(QObject* application);
};

} // namespace utils
