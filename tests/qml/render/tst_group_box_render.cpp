#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// The program's group box draws Material's elevation shadow directly into
// the scene; on the screen it must look like Material's own, which renders
// it through offscreen layers.
class GroupBoxRender : public QObject
{
    Q_OBJECT

    QQuickView view_;
    QImage shot_;

    static int layered(QQuickItem& item)
    {
        int count = 0;
        QObject const* const layer = item.property("layer").value<QObject*>();
        if (layer && layer->property("enabled").toBool())
            ++count;
        for (QQuickItem* const child : item.childItems())
            count += layered(*child);
        return count;
    }

    QList<QQuickItem*> boxes(QString const& name) const
    {
        QList<QQuickItem*> found = view_.rootObject()->findChildren<QQuickItem*>(name);
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({}).y() < b->mapToScene({}).y();
        });
        return found;
    }

    // Largest difference of one colour channel between the row's two halves.
    int difference(int row) const
    {
        int worst = 0;
        for (int y = row * 220; y < (row + 1) * 220; ++y) {
            for (int x = 0; x < 300; ++x) {
                QRgb const a = shot_.pixel(x, y);
                QRgb const b = shot_.pixel(x + 300, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        return worst;
    }

private slots:
    void initTestCase()
    {
        view_.engine()->addImportPath(QStringLiteral("qrc:/main"));
        view_.setSource(QUrl::fromLocalFile(QStringLiteral(VIZIZI_RENDER_DIR "/GroupBoxes.qml")));
        QVERIFY2(view_.status() == QQuickView::Ready, qPrintable(view_.errors().value(0).toString()));
        view_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view_));
        QTest::qWait(200);
        shot_ = view_.grabWindow().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot_.size(), QSize(600, 880));
    }

    void noLayers()
    {
        QList<QQuickItem*> const material = boxes(QStringLiteral("material"));
        QList<QQuickItem*> const program = boxes(QStringLiteral("program"));
        QCOMPARE(program.size(), 4);
        QVERIFY(layered(*material[0]) > 0);
        for (QQuickItem* const box : program)
            QCOMPARE(layered(*box), 0);
    }

    void looksLikeMaterial_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("elevation 1") << 0 << true;
        QTest::newRow("disabled") << 1 << false;
        QTest::newRow("elevation 0") << 2 << false;
        // The inside is drawn twice over where the colour is opaque: a
        // translucent colour must not come out darker.
        QTest::newRow("translucent background") << 3 << true;
    }

    void looksLikeMaterial()
    {
        QFETCH(int, row);
        QFETCH(bool, shadow);
        // Just under the frame's bottom edge, in the middle: shadow or page.
        int const below = row * 220 + 60 + 100 + 1;
        for (int const x : {150, 450})
            QCOMPARE(qGray(shot_.pixel(x, below)) < 250, shadow);
        QVERIFY2(difference(row) <= 2, qPrintable(QString::number(difference(row))));
    }
};

QTEST_MAIN(GroupBoxRender)
#include "tst_group_box_render.moc"
