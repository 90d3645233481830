/*
 * Keeps the chosen line end as a name and as an index into the list of names, and stores changes
 * through its own signals. A choice runs from setIndex() through indexChanged to onIndexChanged(),
 * which sets the name and raises signChanged, and that stores it. The user's own line end has a
 * separate path through customSignChanged. The update signal brings stored values in and joins the
 * same chain.
 */
#include "settings/model/terminal/EndLine.h"

#include <QDebug>

namespace settings::model::terminal {

namespace {

constexpr QLatin1String custom("Custom");

} // namespace

// index_ is computed from signs_ and sign_, so it must stay declared after both. It is -1 when the
// stored name is not in the list.
EndLine::EndLine(settings::terminal::IEndLineSign& settings)
    : settings_(settings)
    , sign_(settings.sign().value())
    , customSign_(settings.customSign().value())
    , signs_(settings.signs())
    , index_(signs_.indexOf(sign_))
{
    // isCustomSign() is derived from sign_, so its signal has to follow each change of the name.
    connect(this, &EndLine::signChanged, this, [this] {
        settings_.sign().setValue(sign_);
        emit isCustomSignChanged();
    });
    connect(this, &EndLine::customSignChanged, this, [this] { settings_.customSign().setValue(customSign_); });
    connect(this, &EndLine::indexChanged, this, &EndLine::onIndexChanged);
    connect(this, &EndLine::update, this, &EndLine::onUpdate);
}

QString EndLine::name() const
{
    return tr("Sign");
}

QStringList const& EndLine::values() const
{
    return signs_;
}

qsizetype EndLine::index() const
{
    return index_;
}

void EndLine::setIndex(qsizetype index)
{
    if (index == index_)
        return;
    index_ = index;
    emit indexChanged();
}

QString const& EndLine::sign() const
{
    return sign_;
}

QString const& EndLine::customSign() const
{
    return customSign_;
}

void EndLine::setCustomSign(QString const& sign)
{
    if (sign == customSign_)
        return;
    customSign_ = sign;
    emit customSignChanged();
}

bool EndLine::isCustomSign() const
{
    return sign_ == custom;
}

QString EndLine::fullString(QString const& command, bool forceCRLF) const
{
    if (forceCRLF)
        return command + QStringLiteral("\r\n");
    if (sign_ == QLatin1String("None"))
        return command;
    if (sign_ == QLatin1String("CR"))
        return command + QLatin1Char('\r');
    if (sign_ == QLatin1String("LF"))
        return command + QLatin1Char('\n');
    // The user's text is appended as it stands; an empty one adds nothing.
    if (sign_ == custom)
        return command + customSign_;
    // "CR+LF", and a name no longer offered, take the usual line end.
    return command + QStringLiteral("\r\n");
}

void EndLine::onIndexChanged()
{
    // Returning here leaves the name and its stored value untouched.
    if (index_ < 0 || index_ >= signs_.size()) {
        qDebug() << "line end index out of range:" << index_;
        // The choice stays with the chosen name.
        index_ = signs_.indexOf(sign_);
        return;
    }
    sign_ = signs_.at(index_);
    emit signChanged();
}

void EndLine::onUpdate()
{
    // name() translates on each call, so this signal lets a binding fetch the text again.
    emit nameChanged();
    // The user's line end is refreshed before the name, so slots of signChanged already find the
    // new text.
    QString const customValue = settings_.customSign().value();
    if (customValue != customSign_) {
        customSign_ = customValue;
        emit customSignChanged();
    }
    QString const sign = settings_.sign().value();
    if (sign != sign_) {
        // The index must be matched to the new name before the signal, because onIndexChanged()
        // takes the name from the index.
        sign_ = sign;
        index_ = signs_.indexOf(sign_);
        emit indexChanged();
    }
}

} // namespace settings::model::terminal
