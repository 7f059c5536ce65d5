// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexGenerator.h"

#include <array>

#include "core/IndexItem.h"

namespace quorvel::bench {

namespace {

// Makes index lines by drawing words from fixed tables with a seeded number sequence. nextItem()
// composes one line and may mark it as deleted; generateIndex() gathers such lines in memory,
// while writeGeneratedIndex() sends them to a device one by one. Each draw moves the generator's
// single state on, so adding a draw, or changing the length of a table, changes the items that a
// given seed produces.
struct Dish {
    const char* name;
    const char* category;
};

// Windows-1252 bytes: a few names carry accents, as real indexes do.
constexpr std::array<const char*, 24> Styles{"Roast",
                                             "Braised",
                                             "Grilled",
                                             "Spiced",
                                             "Creamy",
                                             "Smoked",
                                             "Baked",
                                             "Slow",
                                             "Poached",
                                             "Stuffed",
                                             "Glazed",
                                             "Crispy",
                                             "Honey",
                                             "Lemon",
                                             "Garlic",
                                             "Herb",
                                             "Summer",
                                             "Winter",
                                             "Rustic",
                                             "Country",
                                             "Proven\xE7"
                                             "al",
                                             "Saut\xE9"
                                             "ed",
                                             "Fresh",
                                             "Old"};

// A hex escape takes in every hex digit that follows it. The o after \xF1 is not one, so this
// literal can stay whole, while the a and e that follow the escapes in Styles force those literals
// to be split.
constexpr std::array<const char*, 30> Ingredients{
    "chicken", "leek",   "salmon",  "lamb",   "mushroom", "pumpkin",    "apple",    "pear",
    "beef",    "pork",   "cod",     "tomato", "lentil",   "chickpea",   "spinach",  "potato",
    "carrot",  "fennel", "plum",    "cherry", "duck",     "prawn",      "celeriac", "courgette",
    "ricotta", "almond", "rhubarb", "ginger", "quince",   "jalape\xF1o"};

// The category comes with the dish, so its share of the items follows its number of rows: Soups
// has one row of 20, about 5%, and Desserts has three, about 15%.
constexpr std::array<Dish, 20> Dishes{{{"soup", "Soups"},         {"pie", "Meat"},
                                       {"stew", "Meat"},          {"tart", "Desserts"},
                                       {"salad", "Salads"},       {"bake", "Vegetables"},
                                       {"risotto", "Vegetables"}, {"curry", "Poultry"},
                                       {"gratin", "Vegetables"},  {"pudding", "Desserts"},
                                       {"cake", "Cakes"},         {"bread", "Breads"},
                                       {"fritters", "Starters"},  {"p\xE2t\xE9", "Starters"},
                                       {"jam", "Preserves"},      {"chutney", "Preserves"},
                                       {"pasta", "Pasta"},        {"casserole", "Fish"},
                                       {"crumble", "Desserts"},   {"cordial", "Beverages"}}};

// Invented titles, none of them a real book or magazine.
constexpr std::array<const char*, 16> Sources{
    "Hollowmere Kitchen Book", "The Brindlewick Table",  "Saltgrass Quarterly",
    "Fennick House Cookery",   "Larchmoor Baking Notes", "Kettle & Quill Monthly",
    "Orchard Lane Almanac",    "The Pellworth Larder",   "Tidewick Fish Suppers",
    "Marrowby Garden Cooking", "Copperfen Preserving",   "Wintercombe Gazette",
    "Ashgrove Family Suppers", "Quillby Weekday Meals",  "The Thornfield Stove",
    "Dunmarsh Country Fare"};

constexpr int MaxPage = 480;

}  // namespace

IndexGenerator::IndexGenerator(quint64 seed, int markedPerMille)
    : state_(seed), markedPerMille_(markedPerMille) {}

// Only the addition changes the state; the shifts and multiplications work on a copy. The
// arithmetic is unsigned, so overflow wraps by definition, and as the step is odd the state passes
// through all 2^64 values before it repeats.
quint64 IndexGenerator::next() {
    quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Uses exactly six draws per item: dish, style, ingredient, page, source and mark.
QByteArray IndexGenerator::nextItem() {
    const Dish& dish = Dishes[std::size_t(below(int(Dishes.size())))];
    const QByteArray recipe = QByteArray(Styles[std::size_t(below(int(Styles.size())))]) + ' ' +
                              Ingredients[std::size_t(below(int(Ingredients.size())))] + ' ' +
                              dish.name;
    // below() yields 0 to 479, so pages run from 1 to 480 and page 0 does not occur.
    const QByteArray page = QByteArray::number(1 + below(MaxPage));
    QByteArray line =
        composeLine(recipe, dish.category, Sources[std::size_t(below(int(Sources.size())))], page,
                    PageRule::Numeric);
    // The draw is 0 to 999, so a setting of 10 marks an item when it falls on 0 to 9; 0 marks none
    // and 1000 marks all. It is made whatever the setting, so two runs with the same seed but
    // different shares differ only in the first byte of some lines.
    if (below(1000) < markedPerMille_) line[0] = DeletedMark;
    return line;
}

QByteArray generateIndex(int count, quint64 seed, int markedPerMille) {
    IndexGenerator generator(seed, markedPerMille);
    QByteArray bytes;
    // Widened before the multiplication, so that a large count does not overflow int.
    bytes.reserve(qsizetype(count) * (RecordLength + 2));
    for (int i = 0; i < count; ++i) bytes += generator.nextItem() + "\r\n";
    return bytes;
}

// Holds one line at a time, so the count is not bound by memory. It stops at the first short write
// and leaves the earlier lines on the device; error may be null and is set only on failure.
bool writeGeneratedIndex(QIODevice& device, qint64 count, quint64 seed, int markedPerMille,
                         QString* error) {
    IndexGenerator generator(seed, markedPerMille);
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray line = generator.nextItem() + "\r\n";
        if (device.write(line) != line.size()) {
            if (error) *error = device.errorString();
            return false;
        }
    }
    return true;
}

}  // namespace quorvel::bench
