/*
 * Holds the bookkeeping that shape items carry beside their Qt geometry: a measurement label, a
 * creation number and a few seldom-set fields. annotation_data is the way from a plain
 * QGraphicsItem to that data, and in_creation_order builds on it to sort mixed lists. ItemRef
 * counts the references to an item, and together with scene membership the count decides when the
 * item is deleted.
 */
#include "AnnotationItem.h"

#include <QPainterPathStroker>

#include "AnnotationMixin.h"
#include "DiameterCircleItem.h"
#include "MeasurePathItem.h"
#include "MeasurementText.h"
#include "viewer/CanvasScene.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <algorithm>
#include <vector>

AnnotationData::~AnnotationData() {
    set_measure_label(nullptr);
}

void AnnotationData::set_measure_label(MeasurementText* label) {
    // The data owns its label, so replacing or clearing it deletes the old one. Passing the
    // current label again must skip this branch, or the pointer stored below would dangle.
    if (measure_label && measure_label != label) {
        MeasurementText* old = measure_label.data();
        if (old->scene())
            old->scene()->removeItem(old);
        delete old;
    }
    measure_label = label;
}

bool AnnotationData::label_shown() const {
    return measure_label && measure_label->scene();
}

AnnotationData* annotation_data(QGraphicsItem* item) {
    if (!item)
        return nullptr;
    // The cast goes to the concrete class first because AnnotationData is a further base beside
    // the Qt item, and only that class knows the pointer offset. type() must therefore match the
    // real class; an unlisted type yields null.
    switch (item->type()) {
    case kRectItemType:
        return static_cast<AnnotationMixin<QGraphicsRectItem>*>(item);
    case kEllipseItemType:
        return static_cast<AnnotationMixin<QGraphicsEllipseItem>*>(item);
    case kLineItemType:
        return static_cast<AnnotationMixin<QGraphicsLineItem>*>(item);
    case kPolygonItemType:
        return static_cast<AnnotationMixin<QGraphicsPolygonItem>*>(item);
    case kDiameterItemType:
        return static_cast<DiameterCircleItem*>(item);
    case kPathItemType:
        return static_cast<MeasurePathItem*>(item);
    case kTextItemType: {
        auto* text = static_cast<MeasurementText*>(item);
        // A text that is not a free label carries no annotation of its own.
        return text->is_free_label ? text : nullptr;
    }
    default:
        return nullptr;
    }
}

const AnnotationData* annotation_data(const QGraphicsItem* item) {
    return annotation_data(const_cast<QGraphicsItem*>(item));
}

QList<QGraphicsItem*> in_creation_order(const QList<QGraphicsItem*>& items, bool newestFirst) {
    std::vector<std::pair<quint64, QGraphicsItem*>> keyed;
    keyed.reserve(static_cast<size_t>(items.size()));
    for (QGraphicsItem* item : items) {
        const AnnotationData* data = annotation_data(item);
        // Items without data get key 0, below the first number next_creation_order gives out, so
        // they come before numbered items, or after them with newestFirst.
        keyed.emplace_back(data ? data->creation_order : 0, item);
    }
    const auto before = [newestFirst](const auto& a, const auto& b) {
        return newestFirst ? a.first > b.first : a.first < b.first;
    };
    if (std::is_sorted(keyed.begin(), keyed.end(), before))
        return items;
    // Given the other way round (as an undo step keeps them), strictly, so
    // that turning the list over keeps it stable.
    const auto strictlyAfter = [&](const auto& a, const auto& b) { return !before(b, a); };
    // Keys 5, 3, 1 wanted ascending are simply reversed. With 5, 5, 1 a reversal would swap the
    // two equal items, so the tie sends the list to the stable sort.
    if (std::adjacent_find(keyed.begin(), keyed.end(), strictlyAfter) == keyed.end())
        std::reverse(keyed.begin(), keyed.end());
    else
        std::stable_sort(keyed.begin(), keyed.end(), before);
    QList<QGraphicsItem*> out;
    out.reserve(items.size());
    for (const auto& k : keyed)
        out.append(k.second);
    return out;
}

std::optional<double> view_scale(const QGraphicsItem* item) {
    if (!item)
        return std::nullopt;
    QGraphicsScene* scene = item->scene();
    if (!scene || scene->views().isEmpty())
        return std::nullopt;
    return scene->views().first()->transform().m11();
}

std::optional<double> bounds_scale(const QGraphicsItem* item) {
    if (!item)
        return std::nullopt;
    // A null scene fails the cast too, and view_scale then returns nullopt.
    if (const auto* canvas = qobject_cast<const CanvasScene*>(item->scene());
        canvas && !canvas->views().isEmpty())
        return canvas->item_scale();
    return view_scale(item);
}

ItemRef::ItemRef(QGraphicsItem* item) : m_item(item) {
    acquire();
}

ItemRef::ItemRef(const ItemRef& other) : m_item(other.m_item) {
    acquire();
}

ItemRef& ItemRef::operator=(const ItemRef& other) {
    // On self-assignment, release could delete the item and would clear m_item before it is
    // copied.
    if (this != &other) {
        release();
        m_item = other.m_item;
        acquire();
    }
    return *this;
}

const AnnotationData::Rare& AnnotationData::none() {
    static const Rare empty;
    return empty;
}

AnnotationData::Rare& AnnotationData::rare() {
    // Allocated on the first write; clearing a field later resets only that field and keeps the
    // block.
    if (!m_rare)
        m_rare = std::make_unique<Rare>();
    return *m_rare;
}

const std::optional<QString>& AnnotationData::ai_source() const {
    return (m_rare ? *m_rare : none()).ai_source;
}

const std::optional<QString>& AnnotationData::ai_image() const {
    return (m_rare ? *m_rare : none()).ai_image;
}

const std::optional<AnnotationData::EdgeSnap>& AnnotationData::edge_snap() const {
    return (m_rare ? *m_rare : none()).edge_snap;
}

// Clearing a field of an item without any makes nothing.
void AnnotationData::set_ai_source(std::optional<QString> source) {
    if (source || m_rare)
        rare().ai_source = std::move(source);
}

void AnnotationData::set_ai_image(std::optional<QString> image) {
    if (image || m_rare)
        rare().ai_image = std::move(image);
}

void AnnotationData::set_edge_snap(std::optional<EdgeSnap> snap) {
    if (snap || m_rare)
        rare().edge_snap = std::move(snap);
}

quint64 AnnotationData::next_creation_order() {
    static quint64 last = 0; // GUI thread only, as all items
    return ++last;
}

QPainterPath outline_hit_area(const QPainterPath& outline, double reach) {
    QPainterPathStroker stroker;
    // The pen is centred on the outline, so a reach of 3 needs a width of 6.
    stroker.setWidth(2 * reach);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(outline);
}

ItemRef::~ItemRef() {
    release();
}

void ItemRef::acquire() {
    if (auto* counted = dynamic_cast<CommandReferenced*>(m_item))
        ++counted->command_refs;
}

void ItemRef::release() {
    if (auto* counted = dynamic_cast<CommandReferenced*>(m_item)) {
        // An item in a scene belongs to that scene, so the last reference deletes only an item
        // outside one. With two references to a removed item, the first release leaves 1 and the
        // second deletes it.
        if (--counted->command_refs == 0 && !m_item->scene())
            delete m_item;
    }
    m_item = nullptr;
}
