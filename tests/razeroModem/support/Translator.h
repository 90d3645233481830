#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace support {

// A stand-in language: every text of the context "QObject" comes back with
// "ru:" in front. Installed for the life of the object.
class Translator : public QTranslator
{
public:
    Translator() { QCoreApplication::installTranslator(this); }
    ~Translator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(char const* context, char const* sourceText, char const* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return {};
        return QStringLiteral("ru:") + QString::fromUtf8(sourceText);
    }
};

} // namespace support
