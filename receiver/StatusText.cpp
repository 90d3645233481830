#include "receiver/StatusText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <utility>

namespace receiver {

namespace {

struct Made
{
    QString text;
    StatusText::Build build;
};

// The texts made last, the newest at the end. The status line shows one
// text at a time; a few more cover the texts posted one after another
// before the line was read.
constexpr qsizetype keptCount = 16;

QList<Made>& recent()
{
    static QList<Made> list;
    return list;
}

bool known(QString const& text)
{
    for (Made const& m : std::as_const(recent())) {
        if (m.text == text)
            return true;
    }
    return false;
}

// What a text was translated from.
struct Source
{
    QByteArray context;
    QByteArray text;
    QByteArray disambiguation;
    int n = -1;

    QString translated() const
    {
        return QCoreApplication::translate(context.constData(), text.constData(),
                                           disambiguation.isNull() ? nullptr : disambiguation.constData(), n);
    }
};

struct Noted
{
    Source source;
    // When it was translated last.
    quint64 stamp = 0;
};

// The sources noted at most; the ones translated longest ago go first.
constexpr qsizetype notedCount = 8192;

// While `posted` translates the noted sources itself, they are not noted.
thread_local bool scanning = false;

// A translator asked before the others: it notes what each text is
// translated from and translates nothing itself. It is moved before every
// translator installed after it (the language's catalogues); its own moves
// change no translation and reach nobody.
class Sources final : public QTranslator
{
public:
    explicit Sources(QCoreApplication& app)
        : QTranslator(&app)
    {
        app.installEventFilter(this);
        first();
    }

    bool isEmpty() const override { return false; }

    QString translate(char const* context, char const* sourceText, char const* disambiguation,
                      int n) const override
    {
        if (scanning || sourceText == nullptr)
            return {};
        QByteArrayView const c(context);
        QByteArrayView const s(sourceText);
        QByteArrayView const d(disambiguation);
        size_t const key = qHashMulti(0, c, s, d, n);
        QMutexLocker lock(&m_mutex);
        auto const found = m_noted.find(key);
        if (found != m_noted.end() && found->source.context == c && found->source.text == s
            && found->source.disambiguation == d && found->source.n == n) {
            found->stamp = ++m_clock;
            return {};
        }
        m_noted.insert(key, {{QByteArray(context), QByteArray(sourceText), QByteArray(disambiguation), n}, ++m_clock});
        if (m_noted.size() > notedCount) {
            quint64 const oldest = m_clock - notedCount / 2;
            m_noted.removeIf([oldest](QHash<size_t, Noted>::iterator entry) { return entry->stamp <= oldest; });
        }
        return {};
    }

    QList<Noted> noted() const
    {
        QMutexLocker lock(&m_mutex);
        return m_noted.values();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::LanguageChange || watched != QCoreApplication::instance())
            return false;
        if (m_moving)
            return true;
        first();
        return false;
    }

private:
    void first()
    {
        m_moving = true;
        QCoreApplication::removeTranslator(this);
        QCoreApplication::installTranslator(this);
        m_moving = false;
    }

    mutable QMutex m_mutex;
    mutable QHash<size_t, Noted> m_noted;
    mutable quint64 m_clock = 0;
    bool m_moving = false;
};

QPointer<Sources>& sources()
{
    static QPointer<Sources> translator;
    return translator;
}

// An argument's place in a translation: "%1" to "%99", also "%L1".
QRegularExpression const& marker()
{
    static QRegularExpression const expression(QStringLiteral("%L?(\\d{1,2})"));
    return expression;
}

// Whether `text` holds three letters or more: fewer tell nothing about the
// source of a text ("%1 s" of one that ends in " s", "Rx" of a name).
bool wordy(QString const& text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }) >= 3;
}

// The arguments that make `pattern` (a translation with argument places)
// read `text`, by their numbers; none where it does not, or where the
// pattern holds fewer than three letters of its own beside its argument
// places ("%1 s" tells nothing about a text that ends in " s").
QHash<int, QString> argumentsOf(QString const& pattern, QString const& text)
{
    QStringList literals;
    QList<int> numbers;
    qsizetype at = 0;
    for (auto it = marker().globalMatch(pattern); it.hasNext();) {
        QRegularExpressionMatch const m = it.next();
        literals.append(pattern.mid(at, m.capturedStart() - at));
        numbers.append(m.captured(1).toInt());
        at = m.capturedEnd();
    }
    literals.append(pattern.mid(at));
    QString const own = literals.join(QString());
    if (numbers.isEmpty() || !text.startsWith(literals.first()) || !text.endsWith(literals.last())
        || !wordy(own))
        return {};
    QString expression = QStringLiteral("^");
    for (qsizetype i = 0; i < numbers.size(); ++i)
        expression += QRegularExpression::escape(literals[i]) + QStringLiteral("(.*?)");
    expression += QRegularExpression::escape(literals.last()) + QStringLiteral("$");
    QRegularExpressionMatch const m
        = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption).match(text);
    if (!m.hasMatch())
        return {};
    QHash<int, QString> arguments;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        QString const value = m.captured(static_cast<int>(i) + 1);
        if (arguments.contains(numbers[i]) && arguments.value(numbers[i]) != value)
            return {};
        arguments.insert(numbers[i], value);
    }
    return arguments;
}

// `pattern` with its argument places filled in.
QString filled(QString const& pattern, QHash<int, QString> const& arguments)
{
    QString text;
    qsizetype at = 0;
    for (auto it = marker().globalMatch(pattern); it.hasNext();) {
        QRegularExpressionMatch const m = it.next();
        text += pattern.mid(at, m.capturedStart() - at);
        text += arguments.value(m.captured(1).toInt(), m.captured());
        at = m.capturedEnd();
    }
    return text + pattern.mid(at);
}

// The build from the noted source that gives `text` in the language shown
// now, or none.
StatusText::Build fromSource(QString const& text)
{
    if (text.isEmpty() || !sources())
        return {};
    // The source that gives the text as it is, else the one that gives it
    // with the most words of its own around the arguments; of two alike,
    // the one translated last (the view that has just posted it).
    QList<Noted> const noted = sources()->noted();
    Noted const* best = nullptr;
    QHash<int, QString> bestArguments;
    qsizetype bestOwn = -1;
    scanning = true;
    for (Noted const& candidate : noted) {
        QString const translation = candidate.source.translated();
        qsizetype own = -1;
        QHash<int, QString> arguments;
        if (translation == text) {
            own = text.size() + 1;
        } else {
            arguments = argumentsOf(translation, text);
            if (arguments.isEmpty())
                continue;
            own = text.size();
            for (QString const& argument : std::as_const(arguments))
                own -= argument.size();
        }
        if (own > bestOwn || (own == bestOwn && candidate.stamp > best->stamp)) {
            best = &candidate;
            bestArguments = arguments;
            bestOwn = own;
        }
    }
    scanning = false;
    if (best == nullptr)
        return {};
    // An argument that a noted source gives as well (Qt's error in a text
    // of the program's, "Serial port %1: %2") is built anew with the rest.
    QHash<int, StatusText::Build> parts;
    for (auto argument = bestArguments.cbegin(); argument != bestArguments.cend(); ++argument) {
        if (!wordy(argument.value()))
            continue;
        if (StatusText::Build part = fromSource(argument.value()))
            parts.insert(argument.key(), std::move(part));
    }
    StatusText::Build build = [source = best->source, arguments = bestArguments, parts] {
        if (arguments.isEmpty())
            return source.translated();
        QHash<int, QString> now = arguments;
        for (auto part = parts.cbegin(); part != parts.cend(); ++part)
            now.insert(part.key(), part.value()());
        return filled(source.translated(), now);
    };
    if (build() != text)
        return {};
    return build;
}

} // namespace

QString StatusText::made(Build build)
{
    QString text = build();
    QList<Made>& list = recent();
    list.removeIf([&text](Made const& m) { return m.text == text; });
    list.append({text, std::move(build)});
    if (list.size() > keptCount)
        list.removeFirst();
    return text;
}

QString StatusText::again(QString const& text)
{
    if (text.isEmpty())
        return text;
    QList<Made>& list = recent();
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list[i].text != text)
            continue;
        Made found = list.takeAt(i);
        found.text = found.build();
        list.removeIf([&found](Made const& m) { return m.text == found.text; });
        list.append(found);
        return found.text;
    }
    return text;
}

void StatusText::noteSources()
{
    if (!sources() && QCoreApplication::instance())
        sources() = new Sources(*QCoreApplication::instance());
}

StatusText::Build StatusText::buildOf(QString const& text)
{
    QList<Made> const& list = recent();
    for (auto m = list.crbegin(); m != list.crend(); ++m) {
        if (m->text == text)
            return m->build;
    }
    if (Build build = fromSource(text))
        return build;
    return [text] { return text; };
}

void StatusText::posted(QString const& text)
{
    if (text.isEmpty() || known(text))
        return;
    if (Build build = fromSource(text))
        made(std::move(build));
}

} // namespace receiver
