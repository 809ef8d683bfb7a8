#pragma once
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "rom/ChoiceList.h"

namespace testing_support {

// Every entry of a list has a text and stands for a byte of its own, so every byte written loads
// back as the entry that wrote it; an entry that writes nothing must be one `writesNothing` allows.
template <class Allowed>
void ExpectEntriesStandForTheirOwnBytes(const rom::ChoiceList& l, Allowed writesNothing) {
    std::set<int> bytes;
    for (int k = 0; k < rom::EntryCount(l); ++k) {
        EXPECT_FALSE(rom::EntryText(l, k).empty()) << k;
        if (const auto b = rom::ByteOfEntry(l, k)) {
            EXPECT_TRUE(bytes.insert(*b).second) << "entry " << k << " repeats a byte";
            EXPECT_EQ(rom::EntryOfByte(l, *b), k);
        } else {
            EXPECT_TRUE(writesNothing(k)) << "entry " << k << " writes nothing";
        }
    }
}

}  // namespace testing_support
