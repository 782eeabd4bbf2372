/*
 * Checks the byte image that a tree of sections and typed parameters saves to and loads from. A
 * small example is compared byte for byte both ways. Every type code, random trees and a tree just
 * under the size limit are saved, loaded, compared slot by slot with SameTree, and saved again to
 * the same bytes. Damaged, truncated and malformed images show that whole blocks before the damage
 * survive and the rest comes up empty, while a block referenced twice loads once and nesting is
 * bounded on save and on load. Trees that cannot be written are refused with a reason and no
 * bytes.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/bytes.h"
#include "config/fe_root_section.h"

namespace voz {
namespace {

// Parses the hex literals used here; as they show, spaces between bytes are allowed.
Bytes Hex(std::string_view text) {
    return *fromHex(text);
}

// Root: byte 5 in slot 1, "abc" in slot 2, a section in slot 3 holding the word 1234h in 0.
const Bytes exampleImage =
    Hex("14 00 00 00 03 01 01 05 00 02 09 11 00 03 00 16 00 03 61 62 63 6A"
        "08 00 00 00 01 00 02 34 12 25");

// Builds the tree exampleImage holds, so each can be checked against the other.
std::shared_ptr<IFERootSection> ExampleTree() {
    auto root = NewRootSection();
    root->SetByte(1, 5);
    root->SetString(2, "abc");
    root->GetSection(3, true)->SetWord(0, 0x1234);
    return root;
}

// Saves the tree, records a test failure with the save error when it is refused, and returns
// whatever image the result holds.
Bytes ImageOf(const IFERootSection& root) {
    FESaveResult saved = root.SaveToBytes();
    EXPECT_TRUE(saved.ok) << saved.error;
    return saved.image;
}

// Same slots, kinds, types and value bytes all the way down.
::testing::AssertionResult SameTree(const IFESection& a, const IFESection& b) {
    // Slots are compared first; with the section slot lists equal, every parameter and section of
    // a has a counterpart of the same kind in b for the casts below.
    if (a.GetIndexes() != b.GetIndexes() || a.GetSectionIndexes() != b.GetSectionIndexes())
        return ::testing::AssertionFailure() << "slots differ";
    for (const auto& param : a.GetParams()) {
        auto other = std::dynamic_pointer_cast<IFEParam>(b.GetItem(param->GetIndex()));
        Bytes mine, theirs;
        param->ReadBuffer(mine);
        other->ReadBuffer(theirs);
        if (param->GetType() != other->GetType() || mine != theirs)
            return ::testing::AssertionFailure() << "parameter " << int(param->GetIndex());
    }
    for (const auto& section : a.GetSections()) {
        auto other = std::dynamic_pointer_cast<IFESection>(b.GetItem(section->GetIndex()));
        auto result = SameTree(*section, *other);
        // The message grows by one section slot per level, giving the path down to the first
        // difference.
        if (!result) return result << " in section " << int(section->GetIndex());
    }
    return ::testing::AssertionSuccess();
}

Bytes WithChecksum(Bytes block) {
    std::uint8_t sum = 0;
    // XOR of every byte from index 2 up to the one before the last, which receives the result; the
    // first two bytes are left out.
    for (std::size_t i = 2; i + 1 < block.size(); ++i) sum ^= byteAt(block, i);
    block.back() = static_cast<char>(sum);
    return block;
}

TEST(ImageTest, ExampleImageBothWays) {
    // The tree saves to exactly these bytes, the bytes load to an equal tree, and the loaded tree
    // saves them again unchanged.
    EXPECT_EQ(toHex(ImageOf(*ExampleTree())), toHex(exampleImage));
    auto loaded = OpenRootSection(exampleImage);
    EXPECT_EQ(loaded->GetIndexes(), (FESlots{1, 2, 3}));
    EXPECT_EQ(loaded->GetByte(1, 0), 5);
    EXPECT_EQ(loaded->GetString(2, ""), "abc");
    EXPECT_EQ(loaded->GetSection(3, false)->GetWord(0, 0), 0x1234);
    EXPECT_TRUE(SameTree(*ExampleTree(), *loaded));
    EXPECT_EQ(ImageOf(*loaded), exampleImage);
}

TEST(ImageTest, EmptyRootIsSixBytes) {
    // An empty root saves to six bytes, and those bytes load with no items.
    EXPECT_EQ(toHex(ImageOf(*NewRootSection())), "040000000000");
    EXPECT_TRUE(OpenRootSection(Hex("040000000000"))->GetItems().empty());
}

TEST(ImageTest, EveryTypeCodeRoundTrips) {
    struct Case {
        const char* name;
        void (*fill)(IFESection&);
        std::uint8_t type;
        Bytes entryAndPrefix;  // the entry, then the count prefix when the value is out of line
    };
    const Case cases[] = {
        {"byte", [](IFESection& s) { s.SetByte(0, 0xAB); }, feByte, Hex("00 01 AB 00")},
        {"word", [](IFESection& s) { s.SetWord(0, 0xBEEF); }, feWord, Hex("00 02 EF BE")},
        {"dword above 65535", [](IFESection& s) { s.SetCardinal(0, 0x12345678); }, feDWord,
         Hex("00 03 09 00 78 56 34 12")},
        {"empty", [](IFESection& s) { s.GetParam(0, true, 0); }, feEmpty, Hex("00 FF 00 00")},
        {"300-byte string", [](IFESection& s) { s.SetString(0, Bytes(300, 'q')); }, feLongByteArray,
         Hex("00 11 09 00 2C 01")},
        {"200-character wide string",
         [](IFESection& s) { s.SetWideString(0, std::u16string(200, u'Ж')); }, feWordArray,
         Hex("00 0A 09 00 C8 16 04")},
        {"dword array",
         [](IFESection& s) { s.GetParam(0, true, feDWordArray)->SetArray("12345678", 2, 3); },
         feDWordArray, Hex("00 0B 09 00 02")},
        {"long dword array",
         [](IFESection& s) {
             s.GetParam(0, true, feLongDWordArray)->SetArray(Bytes(1200, 'd'), 300, 3);
         },
         feLongDWordArray, Hex("00 13 09 00 2C 01")},
        {"wide string of 300", [](IFESection& s) { s.SetWideString(0, std::u16string(300, u'z')); },
         feLongWordArray, Hex("00 12 09 00 2C 01")},
        {"double", [](IFESection& s) { s.SetDouble(0, 3.5); }, feByteArray, Hex("00 09 09 00 08")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = NewRootSection();
        c.fill(*root);
        const Bytes image = ImageOf(*root);
        // Entries start at offset 5, after two length bytes, the two-byte parent field and the
        // entry count, as in the blocks built further down.
        EXPECT_EQ(toHex(image.substr(5, c.entryAndPrefix.size())), toHex(c.entryAndPrefix));
        auto loaded = OpenRootSection(image);
        // With create false GetParam only looks the slot up; the loaded type must be the one the
        // value was stored under.
        EXPECT_EQ(loaded->GetParam(0, false, 0)->GetType(), c.type);
        EXPECT_TRUE(SameTree(*root, *loaded));
        EXPECT_EQ(ImageOf(*loaded), image);
    }
}

// A random tree of every storable kind of value, at most depth levels deep.
void FillRandomly(IFESection& section, std::mt19937& random, int depth) {
    // Kind 9 falls to the default case and adds a subsection, so it is drawn only while depth is
    // above 0; at depth 0 kinds stop at 8 and the recursion ends.
    std::uniform_int_distribution<int> slot(0, 255), kind(0, depth > 0 ? 9 : 8), length(0, 300);
    const int items = std::uniform_int_distribution<int>(0, 12)(random);
    for (int n = 0; n < items; ++n) {
        // Slots may repeat within a section, which is why case 8 removes whatever the slot held
        // first.
        const auto i = static_cast<std::uint8_t>(slot(random));
        const auto v = static_cast<std::uint32_t>(random());
        switch (kind(random)) {
            case 0:
                section.SetByte(i, static_cast<std::uint8_t>(v));
                break;
            case 1:
                section.SetWord(i, static_cast<std::uint16_t>(v));
                break;
            case 2:
                section.SetCardinal(i, v);
                break;
            case 3:
                section.SetString(i, Bytes(length(random), static_cast<char>(v)));
                break;
            case 4:
                section.SetWideString(i, std::u16string(length(random), char16_t(v)));
                break;
            case 5:
                section.SetDouble(i, v / 7.0);
                break;
            case 6:
                section.GetParam(i, true, 0);
                break;
            case 7:
                // A 32-bit value shifted left by 20 needs up to 52 bits.
                section.SetInt64(i, std::int64_t{v} << 20);
                break;
            case 8:
                section.Remove(i);  // an existing parameter would keep its own type
                section.GetParam(i, true, feDWordArray)->SetArray(Bytes(40, 'x'), 10, 3);
                break;
            default:
                FillRandomly(*section.GetSection(i, true), random, depth - 1);
        }
    }
}

TEST(ImageTest, RandomTreesSurviveSaveAndLoad) {
    // A fixed seed makes every run build the same 300 trees, so a failure names a tree that can be
    // rebuilt.
    std::mt19937 random(20261212);
    for (int n = 0; n < 300; ++n) {
        auto root = NewRootSection();
        FillRandomly(*root, random, 4);
        const FESaveResult saved = root->SaveToBytes();
        if (!saved) {  // only an image over 64 KB may be refused
            EXPECT_NE(saved.error.find("does not fit"), std::string::npos) << saved.error;
            continue;
        }
        auto loaded = OpenRootSection(saved.image);
        ASSERT_TRUE(SameTree(*root, *loaded)) << "tree " << n;
        ASSERT_EQ(ImageOf(*loaded), saved.image) << "tree " << n;
        // Saving the original again must give the same bytes, so saving leaves the tree as it was.
        ASSERT_EQ(ImageOf(*root), saved.image) << "tree " << n;
    }
}

TEST(ImageTest, DamagedBlockLoadsEmptyAndKeepsWhatCameBefore) {
    for (std::size_t at = 0; at < exampleImage.size(); ++at) {
        SCOPED_TRACE(at);
        Bytes damaged = exampleImage;
        // Flips the lowest bit of each byte in turn; the XOR checksum catches any single flip.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        auto root = OpenRootSection(damaged);
        // Bytes 0 to 21 are the root block, and a flip there loads nothing. A flip past them
        // spoils only the section block, so the root keeps its three slots and slot 3 comes back
        // as an empty section.
        if (at < 22) {
            EXPECT_TRUE(root->GetItems().empty());
        } else {
            EXPECT_EQ(root->GetIndexes(), (FESlots{1, 2, 3}));
            EXPECT_TRUE(root->GetSection(3, false)->GetItems().empty());
        }
    }
}

TEST(ImageTest, TruncatedImagesLoadWhatIsWhole) {
    for (std::size_t length = 0; length < exampleImage.size(); ++length) {
        auto root = OpenRootSection(exampleImage.substr(0, length));
        // Cut inside the root block, nothing loads; cut anywhere after it, the root loads whole
        // and its section is empty.
        EXPECT_EQ(root->GetIndexes().size(), length < 22 ? 0u : 3u) << length;
        if (length >= 22) {
            EXPECT_TRUE(root->GetSection(3, false)->GetItems().empty());
        }
    }
}

TEST(ImageTest, MalformedBlocksStopOrSkipTheirEntries) {
    struct Case {
        const char* name;
        Bytes image;  // checksums are filled in
        FESlots loaded;
    };
    // Each case lists the slots that still load: a bad root block loads nothing, while a faulty
    // entry is dropped and the sound ones around it are kept.
    const Case cases[] = {
        {"root parent field not 0", WithChecksum(Hex("08 00 01 00 01 01 01 05 00 00")), {}},
        {"length under 4", Hex("03 00 00 00 00"), {}},
        {"unknown type skipped",
         WithChecksum(Hex("0C 00 00 00 02 01 04 00 00 02 01 07 00 00")),
         {2}},
        {"child pointing back into its parent",
         WithChecksum(Hex("10 00 00 00 03 01 01 05 00 03 00 04 00 04 01 06 00 00")),
         {1}},
        {"entry count beyond the block", WithChecksum(Hex("08 00 00 00 05 01 01 05 00 00")), {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenRootSection(c.image)->GetIndexes(), c.loaded);
    }
}

TEST(ImageTest, ValuesReachingPastTheirBlockLoadEmpty) {
    struct Case {
        const char* name;
        Bytes image;
    };
    // One parameter in slot 0, its value field at 9; the checksum sits at 11 or 12.
    const Case cases[] = {
        {"array elements into the checksum",
         WithChecksum(Hex("0A 00 00 00 01 00 09 09 00 02 41 00"))},
        {"array count past the block", WithChecksum(Hex("09 00 00 00 01 00 09 0B 00 00 00"))},
        {"dword into the checksum", WithChecksum(Hex("0A 00 00 00 01 00 03 09 00 01 02 00"))},
        {"value in the parent field", WithChecksum(Hex("0A 00 00 00 01 00 09 02 00 01 41 00"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parameter still exists in slot 0 but loads as an empty value of size 0.
        auto param = OpenRootSection(c.image)->GetParam(0, false, 0);
        ASSERT_TRUE(param);
        EXPECT_EQ(param->GetType(), feEmpty);
        EXPECT_EQ(param->GetSize(), 0u);
    }
    // The same layout in bounds loads the value.
    auto root = OpenRootSection(WithChecksum(Hex("0B 00 00 00 01 00 09 09 00 02 41 42 00")));
    EXPECT_EQ(root->GetString(0, "-"), "AB");
}

// Every level names the next block twice; each block loads once, so this stays fast.
TEST(ImageTest, BlockNamedTwiceLoadsOnce) {
    // Each level is a 14-byte block with two entries that both name the next block; loading each
    // reference anew would double the work per level, about 2^40 block loads here.
    const int depth = 40;
    Bytes image;
    for (int level = 0; level < depth; ++level) {
        const std::uint32_t off = static_cast<std::uint32_t>(image.size());
        const std::uint32_t next = off + 14;
        // Worked example: level 2 sits at offset 28 with next 42 and parent 14; levels 0 and 1
        // both carry 0, the root's own field and the root's offset.
        const std::uint32_t parent = level <= 1 ? 0 : off - 14;
        Bytes block = Hex("0C 00 00 00 02 00 00 00 00 01 00 00 00 00");
        block[2] = static_cast<char>(parent & 0xFF);
        block[3] = static_cast<char>(parent >> 8);
        for (int entry : {0, 1}) {
            block[7 + 4 * entry] = static_cast<char>(next & 0xFF);
            block[8 + 4 * entry] = static_cast<char>(next >> 8);
        }
        image += WithChecksum(block);
    }
    // Closes the chain with an empty 6-byte block at the last block's next offset, whose parent
    // field is the offset of the last chain block, 546.
    image += Hex("04 00") + Bytes(1, static_cast<char>(image.size() - 14)) +
             Bytes(1, static_cast<char>((image.size() - 14) >> 8)) + Hex("00 00");
    // For a 6-byte block the checksum covers bytes 2 and 3 only, the parent field.
    image.back() = static_cast<char>(image[image.size() - 4] ^ image[image.size() - 3]);
    std::shared_ptr<IFESection> section = OpenRootSection(image);
    for (int level = 0; level < depth; ++level) {
        // The second reference to a block already loaded is dropped, so each level shows slot 0
        // alone.
        ASSERT_EQ(section->GetIndexes(), FESlots{0}) << level;
        section = section->GetSection(0, false);
    }
    // After forty levels the walk reaches the empty closing block.
    EXPECT_TRUE(section->GetItems().empty());
}

TEST(ImageTest, NestingIsBoundedBothWays) {
    auto root = NewRootSection();
    std::shared_ptr<IFESection> deepest = root;
    // MaxDepth levels below the root still save, and the image loads back to the same bytes.
    for (unsigned level = 0; level < IFESection::MaxDepth; ++level)
        deepest = deepest->GetSection(0, true);
    const Bytes image = ImageOf(*root);
    EXPECT_EQ(ImageOf(*OpenRootSection(image)), image);

    // One level more makes the save fail with a depth error.
    auto tooDeep = deepest->GetSection(1, true);
    const FESaveResult refused = root->SaveToBytes();
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("deeper than 256"), std::string::npos) << refused.error;

    // An image nested deeper than that loads down to the limit.
    Bytes chain;
    // MaxDepth + 1 blocks of 10 bytes, each with one entry naming the next; for example, level 3
    // sits at 30 with parent 20 and next 40.
    for (unsigned level = 0; level <= IFESection::MaxDepth; ++level) {
        const auto off = static_cast<std::uint16_t>(chain.size());
        const auto next = static_cast<std::uint16_t>(off + 10);
        const std::uint16_t parent = level <= 1 ? 0 : off - 10;
        chain +=
            WithChecksum(Hex("08 00") + Bytes{char(parent & 0xFF), char(parent >> 8)} +
                         Hex("01 00 00") + Bytes{char(next & 0xFF), char(next >> 8)} + Hex("00"));
    }
    chain += Hex("04 00 00 00 00 00");  // never reached
    // Loading stops at the limit, so the tree loaded saves to the same image as the MaxDepth-deep
    // tree built above.
    EXPECT_EQ(ImageOf(*OpenRootSection(chain)), image);
}

TEST(ImageTest, TreesThatCannotBeWrittenAreRefused) {
    struct Case {
        const char* name;
        void (*fill)(IFESection&);
        const char* reason;
    };
    // Each case breaks one rule: too many filled slots, an element count too large for a one-byte
    // count, an image over 64 KB, a value whose size does not match its type, or a type that has
    // no stored form.
    const Case cases[] = {
        {"256 filled slots",
         [](IFESection& s) {
             for (int i = 0; i < 256; ++i) s.SetByte(static_cast<std::uint8_t>(i), 1);
         },
         "256 filled slots"},
        {"one-byte-count array of 300 elements",
         [](IFESection& s) { s.GetSection(4, true)->SetBuffer(7, Bytes(300, 'a'), 300, 1); },
         "parameter 4/7: 300 elements"},
        {"over 64 KB",
         [](IFESection& s) {
             for (int i = 0; i < 16; ++i)
                 s.SetString(static_cast<std::uint8_t>(i), Bytes(4096, 'x'));
         },
         "does not fit"},
        {"dword without value", [](IFESection& s) { s.GetParam(2, true, feDWord); },
         "type 3 carries 4 value bytes, not 0"},
        {"byte with three bytes",
         [](IFESection& s) { s.GetParam(2, true, feByte)->SetArray("abc", 3, 1); },
         "type 1 carries 1 value bytes, not 3"},
        {"odd wide string",
         [](IFESection& s) { s.GetParam(2, true, feWordArray)->SetArray("abc", 3, 1); },
         "not whole 2-byte elements"},
        {"unknown type", [](IFESection& s) { s.GetParam(2, true, 4); }, "type 4 cannot be stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = NewRootSection();
        c.fill(*root);
        // The stream is given prior contents to show that a refused save leaves it untouched.
        FEMemoryStream stream(Bytes("keep"));
        const FESaveResult saved = root->SaveToStream(stream);
        EXPECT_FALSE(saved.ok);
        // A refused save hands back no image at all.
        EXPECT_TRUE(saved.image.empty());
        EXPECT_NE(saved.error.find(c.reason), std::string::npos) << saved.error;
        EXPECT_EQ(stream.GetData(), "keep");
    }
}

TEST(ImageTest, TreeJustUnderTheLimitIsWritten) {
    auto root = NewRootSection();
    // Fifteen 4096-byte strings and one of 3900 make 65340 value bytes, which still fit where
    // sixteen of 4096 did not.
    for (int i = 0; i < 15; ++i) root->SetString(static_cast<std::uint8_t>(i), Bytes(4096, 'x'));
    root->SetString(15, Bytes(3900, 'x'));
    const FESaveResult saved = root->SaveToBytes();
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_GT(saved.image.size(), 65000u);
    EXPECT_TRUE(SameTree(*root, *OpenRootSection(saved.image)));
}

}  // namespace
}  // namespace voz
