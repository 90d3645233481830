// Loses memory on purpose, in the places where the program's own code runs:
// a test function, a slot called from the event loop, and a C++ object that
// QML creates and calls. The run passes only when LeakSanitizer, under the
// suite's suppressions, reports every one of them (leak-reported.sh): a
// suppression that matched a frame every such stack passes through would
// hide the program's own leaks as well.
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace {

// Each loss stays a frame of its own (never inlined into Qt's frames that
// call it), so that the report names where it was lost.
// The pointer goes through a volatile store and is overwritten, so that no
// register or stack slot keeps the block reachable.
Q_NEVER_INLINE void forget(char* block)
{
    char* volatile kept = block;
    kept[0] = 1;
    kept = nullptr;
}

} // namespace

// Created by QML; loses a block when QML creates it, when a binding reads it
// and when a handler calls it.
class LosingItem : public QObject
{
    Q_OBJECT

public:
    Q_NEVER_INLINE explicit LosingItem(QObject* parent = nullptr)
        : QObject(parent)
    {
        forget(new char[100]);
    }

    Q_INVOKABLE Q_NEVER_INLINE void lostInQmlCall() { forget(new char[100]); }
    Q_INVOKABLE Q_NEVER_INLINE int lostInBinding()
    {
        forget(new char[100]);
        return 1;
    }
};

class TestLeakReported : public QObject
{
    Q_OBJECT

private slots:
    Q_NEVER_INLINE void lostInTestFunction() { forget(new char[100]); }

    void lostInSlot()
    {
        bool ran = false;
        QTimer::singleShot(0, this, [&ran] {
            forget(new char[100]);
            ran = true;
        });
        QTRY_VERIFY(ran);
    }

    void lostInQml()
    {
        qmlRegisterType<LosingItem>("Losing", 1, 0, "LosingItem");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "import Losing\n"
                          "LosingItem {\n"
                          "    property int read: lostInBinding()\n"
                          "    Component.onCompleted: lostInQmlCall()\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> const item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
    }
};

QTEST_GUILESS_MAIN(TestLeakReported)
#include "tst_leak_reported.moc"
