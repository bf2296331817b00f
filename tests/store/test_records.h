// Small record classes that exercise every kind of field the store supports.
#pragma once

#include "store/record.h"

namespace ostrel {

struct TestChild {
    std::string iden = newUuid();
    std::string owner;
    Int value = 0;
};
OSTREL_RECORD(TestChild, OSTREL_FIELD(iden), OSTREL_INDEXED(owner), OSTREL_FIELD(value))
// Inline: these tables are built in each test program that uses them.
inline OSTREL_RECORD_TABLE(TestChild)

struct TestRecord {
    std::string iden = newUuid();
    std::string name;
    Int count = 0;
    Int other = 0;
    double ratio = 0;
    bool flag = false;
    Date when;
    std::vector<Int> ints;
    std::vector<double> doubles;
    std::vector<std::string> texts;
    RecordList<TestChild> children;
    Link<TestChild> favourite;
};
OSTREL_RECORD(TestRecord, OSTREL_FIELD(iden), OSTREL_INDEXED(name), OSTREL_FIELD(count), OSTREL_FIELD(other),
              OSTREL_FIELD(ratio), OSTREL_FIELD(flag), OSTREL_FIELD(when), OSTREL_FIELD(ints),
              OSTREL_FIELD(doubles), OSTREL_FIELD(texts), OSTREL_FIELD(children), OSTREL_FIELD(favourite))
inline OSTREL_RECORD_TABLE(TestRecord)

inline TestRecord testRecord(std::string name, Int count, Int other = 0) {
    TestRecord r;
    r.name = std::move(name);
    r.count = count;
    r.other = other;
    return r;
}

}  // namespace ostrel
