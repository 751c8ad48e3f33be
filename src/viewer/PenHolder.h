#pragma once
#include <QPen>

// Items that keep their pen outside the toolkit's shape and line items
// implement this, so that export rendering can convert their screen-sized
// pens like those of the toolkit's items.
class PenHolder {
public:
    virtual ~PenHolder() = default;
    virtual QPen holderPen() const = 0;
    virtual void setHolderPen(const QPen& pen) = 0;
};
