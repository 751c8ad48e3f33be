const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
M const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
v const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
x const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
- const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
b const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
W const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
v const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
b const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
g const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
#const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
F const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
S const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
#const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
j const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
N const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
#const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
j const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
S const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
F const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
g const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
j const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
x const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
C const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
V const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
M const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
F const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
T const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
O const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
I const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
8 const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
*const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
{
    const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
    std::vector<ItemInfo> known;
    for (const ItemInfo& r : records.records)
        if (r.type != u"Unknown")
            known.push_back(r);
    fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
Q const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
B const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
A const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
V const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
< const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
*const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
> const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
< const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
q const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
> const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
v const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
{
    const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
    std::vector<ItemInfo> known;
    for (const ItemInfo& r : records.records)
        if (r.type != u"Unknown")
            known.push_back(r);
    fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
v const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
= const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
T const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
x const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
F const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
E const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
&const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
{
    const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
    std::vector<ItemInfo> known;
    for (const ItemInfo& r : records.records)
        if (r.type != u"Unknown")
            known.push_back(r);
    fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
0 const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
Q const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
S const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
g const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
= const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
{
    const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
    std::vector<ItemInfo> known;
    for (const ItemInfo& r : records.records)
        if (r.type != u"Unknown")
            known.push_back(r);
    fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
3 const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
S const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
< const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
b const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
> const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
{
    const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
    std::vector<ItemInfo> known;
    for (const ItemInfo& r : records.records)
        if (r.type != u"Unknown")
            known.push_back(r);
    fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
< const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
b const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
> const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
:        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
< const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
b const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
> const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
0 const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
1 const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
{
    const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
    std::vector<ItemInfo> known;
    for (const ItemInfo& r : records.records)
        if (r.type != u"Unknown")
            known.push_back(r);
    fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
M const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
R const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
= const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
v const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
3 const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
M const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
R const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
g const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
= const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
3 const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
"        const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
C const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
g const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
= const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
= const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
&const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
&const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
g const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
E const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
p const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
M const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
R const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
= const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
v const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
{
    const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
    std::vector<ItemInfo> known;
    for (const ItemInfo& r : records.records)
        if (r.type != u"Unknown")
            known.push_back(r);
    fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
L const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
= const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
_ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
F const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
E const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
&const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
{
    const MeasurementRead records = records_from_literal(value, rate);
    const MeasurementRead back = records_from_literal(
        read_literal(write_literal(records_to_literal(records.records))), rate);
    std::vector<ItemInfo> known;
    for (const ItemInfo& r : records.records)
        if (r.type != u"Unknown")
            known.push_back(r);
    fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
A const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
v const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
m const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
y const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
/ const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
, const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
w const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
i const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
v const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
d const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
o const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
.const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
z const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
C const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
h const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
c const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
k const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
(        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back =
            records_from_literal(read_literal(write_literal(records_to_literal(records.records))),
                                 rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
}
f const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
a const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
l const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
s const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
)        const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
e const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
t const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
u const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
r const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
n const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
0 const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
;
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
}
const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}

const MeasurementRead records = records_from_literal(value, rate);
const MeasurementRead back =
    records_from_literal(read_literal(write_literal(records_to_literal(records.records))), rate);
std::vector<ItemInfo> known;
for (const ItemInfo& r : records.records)
    if (r.type != u"Unknown")
        known.push_back(r);
fuzzCheck(back.records == known && back.error.isEmpty());
}
