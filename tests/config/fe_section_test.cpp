/*
 * Exercises sections through a fresh root in each test: sparse slots, typed setters and getters
 * with defaults, swapping a parameter for a section and back, nested paths, detaching by remove,
 * delete and clear, and buffer writes. Items report their parent through GetParent, which becomes
 * null once they are detached. Held pointers keep detached items alive and usable.
 */
#include "config/fe_section.h"

#include <gtest/gtest.h>

#include "config/fe_root_section.h"

namespace voz {
namespace {

class SectionTest : public ::testing::Test {
  protected:
    // Each test gets a new root, so no slot carries over from another test.
    std::shared_ptr<IFERootSection> root = NewRootSection();
};

TEST_F(SectionTest, SettingAHighSlotLeavesTheLowerOnesEmpty) {
    // Slots are sparse. Setting slot 5 creates only that slot, so the index list holds just 5.
    ASSERT_TRUE(root->SetByte(5, 7));
    EXPECT_EQ(root->GetIndexes(), FESlots{5});
    for (std::uint8_t i = 0; i < 5; ++i) EXPECT_FALSE(root->ItemExists(i)) << int(i);
    EXPECT_EQ(root->GetByte(5, 0), 7);
    EXPECT_EQ(root->GetParam(5, false, 0)->GetIndex(), 5);
    EXPECT_EQ(root->GetParam(5, false, 0)->GetParent(), root);
}

TEST_F(SectionTest, EmptyStringIsAnEmptyByteArray) {
    // An empty string still creates a parameter: a byte array of size zero.
    root->SetString(3, "");
    auto param = root->GetParam(3, false, 0);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->GetSize(), 0u);
    EXPECT_EQ(param->GetType(), feByteArray);
    EXPECT_TRUE(param->IsEmpty());
    Bytes text = "old";
    // ReadString succeeds and overwrites with empty text. ReadByte fails on zero bytes and leaves
    // b unchanged.
    EXPECT_TRUE(root->ReadString(3, text));
    EXPECT_EQ(text, "");
    std::uint8_t b = 9;
    EXPECT_FALSE(root->ReadByte(3, b));
    EXPECT_EQ(b, 9);
}

TEST_F(SectionTest, CreatingASectionReplacesAParameterAndViceVersa) {
    root->SetWord(2, 1);
    auto param = root->GetParam(2, false, 0);
    // Without create, asking for a section does not convert the parameter. With create, an empty
    // section replaces it and the old parameter is detached.
    EXPECT_FALSE(root->GetSection(2, false));
    auto section = root->GetSection(2, true);
    ASSERT_TRUE(section);
    EXPECT_TRUE(section->GetIndexes().empty());
    EXPECT_TRUE(root->IsSection(2));
    EXPECT_FALSE(param->GetParent());  // the replaced parameter is detached

    // Storing a value in a section's slot turns the slot back into a parameter and detaches the
    // section.
    EXPECT_TRUE(root->SetInteger(2, 5));
    EXPECT_TRUE(root->IsParam(2));
    EXPECT_FALSE(section->GetParent());
}

TEST_F(SectionTest, ExistingParameterIsReturnedWhateverItsType) {
    root->SetWord(1, 0x1234);
    // An existing parameter is returned as it is: asking for feDWord does not change its feWord
    // type. A new slot created with type 0 is feEmpty.
    auto param = root->GetParam(1, true, feDWord);
    EXPECT_EQ(param->GetType(), feWord);
    EXPECT_EQ(root->GetParam(2, true, 0)->GetType(), feEmpty);
}

TEST_F(SectionTest, ReadersTakeTheLowBytesOfAnyLongEnoughBuffer) {
    // The four stored bytes are enough for a word read, which takes the low two bytes (1000 fits).
    // An eight-byte read fails and leaves wide at 3.
    root->SetInteger(1, 1000);
    std::uint16_t w = 0;
    EXPECT_TRUE(root->ReadWord(1, w));
    EXPECT_EQ(w, 1000);
    std::int64_t wide = 3;
    EXPECT_FALSE(root->ReadInt64(1, wide));
    EXPECT_EQ(wide, 3);
    root->SetString(2, "ABCD");
    // The four text bytes read as a little-endian cardinal, so the first character lands in the
    // lowest byte.
    EXPECT_EQ(root->GetCardinal(2, 0), 0x44434241u);
    // Slot 9 was never set, so each getter returns the default it was given.
    EXPECT_EQ(root->GetByte(9, 63), 63);
    EXPECT_EQ(root->GetString(9, "none"), "none");
    EXPECT_EQ(root->GetWideString(9, u"none"), u"none");
}

TEST_F(SectionTest, TypedValuesComeBackFromTheirSlots) {
    root->SetChar(0, 'x');
    root->SetBoolean(1, 1);
    root->SetCardinal(2, 0xFFFFFFFFu);
    root->SetInteger(3, -5);
    root->SetInt64(4, -1234567890123LL);
    root->SetWideString(5, u"Привет");
    root->SetSingle(6, 1.5f);
    root->SetDouble(7, -2.25);
    root->SetExtended(8, 1.0L / 3);
    EXPECT_EQ(root->GetChar(0, 0), 'x');
    EXPECT_EQ(root->GetBoolean(1, 0), 1);
    EXPECT_EQ(root->GetCardinal(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(root->GetInteger(3, 0), -5);
    EXPECT_EQ(root->GetInt64(4, 0), -1234567890123LL);
    EXPECT_EQ(root->GetWideString(5, u""), u"Привет");
    EXPECT_EQ(root->GetSingle(6, 0), 1.5f);
    EXPECT_EQ(root->GetDouble(7, 0), -2.25);
    EXPECT_EQ(root->GetExtended(8, 0), 1.0L / 3);
    // Extended values take ten bytes. The check after it shows that an Int64 is kept as a byte
    // array.
    EXPECT_EQ(root->GetSize(8), 10u);
    EXPECT_EQ(root->GetParam(4, false, 0)->GetType(), feByteArray);
}

TEST_F(SectionTest, ScalarsHaveNoCountAndIndexListsFollowSlotOrder) {
    root->SetByte(4, 1);
    root->SetByte(0, 1);
    root->GetSection(3, true);
    root->SetWord(2, 1);
    // Slots were filled in the order 4, 0, 3, 2, but the lists come back sorted by slot.
    EXPECT_EQ(root->GetParamIndexes(), (FESlots{0, 2, 4}));
    EXPECT_EQ(root->GetSectionIndexes(), FESlots{3});
    EXPECT_EQ(root->GetIndexes(), (FESlots{0, 2, 3, 4}));
    for (std::uint8_t i : {0, 2, 4}) {
        // Scalars report a count of 0 and are not arrays. The three-unit wide string below counts
        // 3 units in 6 bytes.
        EXPECT_EQ(root->GetCount(i), 0u);
        EXPECT_FALSE(root->IsArray(i));
    }
    root->SetWideString(5, u"abc");
    EXPECT_TRUE(root->IsArray(5));
    EXPECT_EQ(root->GetCount(5), 3u);
    EXPECT_EQ(root->GetSize(5), 6u);

    // RemoveParams keeps the sections and RemoveSections keeps the parameters, so together they
    // empty the root.
    root->RemoveParams();
    EXPECT_EQ(root->GetIndexes(), FESlots{3});
    root->RemoveSections();
    EXPECT_TRUE(root->GetItems().empty());
}

TEST_F(SectionTest, PathsWalkNestedSections) {
    // Lookups without create make nothing, so the sections on the path still do not exist after
    // this call.
    EXPECT_FALSE(root->GetParamByPath({1, 2, 3}, false, feByte));
    EXPECT_FALSE(root->SectionExistsByPath({1, 2}));
    auto param = root->GetParamByPath({1, 2, 3}, true, feWord);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->GetType(), feWord);
    EXPECT_TRUE(root->SectionExistsByPath({1, 2}));
    EXPECT_TRUE(root->ParamExistsByPath({1, 2, 3}));
    EXPECT_FALSE(root->ParamExistsByPath({1, 2}));
    EXPECT_TRUE(root->ItemExistsByPath({1, 2}));
    EXPECT_EQ(root->GetItemByPath({1, 2, 3}), param);
    EXPECT_FALSE(root->GetItemByPath({1, 2, 3, 4}));  // a parameter has no slots
    // An empty path names no parameter even with create, while an empty section path is the root
    // itself.
    EXPECT_FALSE(root->GetParamByPath({}, true, feByte));
    EXPECT_EQ(root->GetSectionByPath({}, false), root);
    EXPECT_EQ(param->GetRoot(), root);
}

TEST_F(SectionTest, DetachedItemStaysUsableWhileHeld) {
    auto section = root->GetSection(1, true);
    section->SetByte(0, 42);
    // Remove detaches the section, but the held pointer keeps it alive with its own slots.
    root->Remove(1);
    EXPECT_FALSE(root->ItemExists(1));
    EXPECT_FALSE(section->GetParent());
    section->Delete();  // nothing to leave
    EXPECT_EQ(section->GetByte(0, 0), 42);
    // Without a parent there is no root to reach, so GetRoot throws.
    EXPECT_THROW(section->GetRoot(), EFEInterfaceNotSupported);

    auto param = root->GetParam(2, true, feByte);
    // Delete on an attached parameter takes it out of its parent's slot and clears its parent.
    param->Delete();
    EXPECT_FALSE(root->ItemExists(2));
    EXPECT_FALSE(param->GetParent());
}

TEST_F(SectionTest, ClearDetachesChildrenAndEmptiesTheArray) {
    auto child = root->GetSection(200, true);
    auto grandChild = child->GetSection(0, true);
    // Clear detaches only the direct children. The grandchild keeps its parent until that parent
    // is destroyed.
    root->Clear();
    EXPECT_TRUE(root->GetItems().empty());
    EXPECT_FALSE(child->GetParent());
    EXPECT_EQ(grandChild->GetParent(), child);
    child.reset();  // destroying a section detaches its children
    EXPECT_FALSE(grandChild->GetParent());
}

TEST_F(SectionTest, BufferCopiesWholeElementsOnly) {
    // Two elements of two bytes copy four of the six given bytes, and the result is typed as a
    // byte array.
    EXPECT_TRUE(root->SetBuffer(1, "ABCDEF", 2, 2));
    Bytes bytes;
    EXPECT_TRUE(root->ReadBuffer(1, bytes));
    EXPECT_EQ(bytes, "ABCD");
    EXPECT_EQ(root->GetParam(1, false, 0)->GetType(), feByteArray);
    root->SetBuffer(2, "ABCDEF", 5, 3);  // more asked for than given: cut to one element
    EXPECT_EQ(root->GetSize(2), 4u);
    // Slot 3 was never set, so the read fails.
    EXPECT_FALSE(root->ReadBuffer(3, bytes));
}

}  // namespace
}  // namespace voz
