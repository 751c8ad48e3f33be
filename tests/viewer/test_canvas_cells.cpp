// The canvas scene's searches look only into the cells that meet the region
// asked for, also after its index was made anew (a zoom across a power of
// two, a large batch removal).
#include "viewer/CanvasScene.h"
#include "viewer/CanvasView.h"
#include "viewer/ShapeCells.h"

#include <QGraphicsRectItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A rectangle that counts how often it is asked for its bounds.
class CountedRect : public QGraphicsRectItem {
public:
    CountedRect(QRectF r, int* asked) : QGraphicsRectItem(r), m_asked(asked) {}
    QRectF boundingRect() const override {
        ++*m_asked;
        return QGraphicsRectItem::boundingRect();
    }

private:
    int* m_asked;
};

TEST(CanvasCellsTest, SearchesVisitOnlyNearbyShapesAfterTheIndexIsMadeAnew) {
    CanvasScene scene;
    scene.setSceneRect(0, 0, 2000, 2000);
    CanvasView view;
    view.setScene(&scene);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    int asked = 0;
    QList<QGraphicsItem*> all;
    for (int i = 0; i < 100 * 100; ++i) {
        auto* r = new CountedRect(QRectF((i % 100) * 20, (i / 100) * 20, 12, 12), &asked);
        scene.add_annotation(r);
        all.append(r);
    }
    const auto searchCost = [&] {
        scene.items(QRectF(1001, 1001, 2, 2)); // let the index settle first
        asked = 0;
        const auto found = scene.items(QRectF(1001, 1001, 2, 2)).size();
        EXPECT_EQ(found, 1);
        return asked;
    };
    scene.follow_view_scale(4); // near: the shapes are 48 screen pixels
    EXPECT_LT(searchCost(), 1000) << "a cell or four, not every shape";
    scene.follow_view_scale(8);
    EXPECT_LT(searchCost(), 1000) << "after a new index for a new scale";
    CanvasScene::take_out_all(&scene, all.mid(0, 1000),
                              [&](QGraphicsItem* item) { scene.removeItem(item); });
    EXPECT_LT(searchCost(), 1000) << "after a batch removal";
    qDeleteAll(all.mid(0, 1000));
}

} // namespace
