#pragma once

#include "kit/RecordingList.h"

namespace kit {

// The language list: rows with the role "name" (English, Русский), the
// row in use `current`; `selectLanguage(index)` is recorded and makes the
// row the one in use. The translation itself is the test's to load.
class RecordingLanguage : public RecordingList
{
    Q_OBJECT
    Q_PROPERTY(int current MEMBER current_ NOTIFY currentChanged)

public:
    explicit RecordingLanguage(QObject* parent = nullptr);

    Q_INVOKABLE bool languageSelected(int index) const;
    Q_INVOKABLE void selectLanguage(int index);

    // English in use, nothing recorded.
    void restore();

signals:
    void currentChanged();

private:
    int current_ = 0;
};

} // namespace kit
