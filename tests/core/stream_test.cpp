// The class registry and the object streams of every core class, byte for byte; and damaged
// streams, which are read without going past the file's end or allocating what it cannot hold.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZMouse.h"
#include "clock.h"
#include "fresh_process.h"
#include "hex_bytes.h"
#include "input.h"
#include "stream_core_classes.h"
#include "temp_folder.h"

namespace {

// Checks how objects are saved and loaded by sending them through real files and comparing the
// bytes with hex text. streamOf turns an object into bytes and readFrom turns bytes back into an
// object, so a round trip feeds the result of one to the other. A stream opens with the class ID
// and version, and the reader looks both up against a process-wide registry that must be filled
// first. Damaged contents come back as a file error code, while a wrong or unregistered class ends
// the process, so those cases run as death tests in child processes.
class StreamTest : public ::testing::Test {
  protected:
    // Runs before each test of the fixture, so several times in one process. It has to cope with
    // being repeated, because registering a name such as ZBag a second time is a fatal collision,
    // as RegistryMisuseEndsTheProgram shows.
    void SetUp() override { registerStreamClasses(); }

    // The bytes `object` writes as its stream.
    std::string streamOf(ZThing& object) {
        ZFile file;
        file.setName(temp.at("out.dat").c_str());
        file.create();
        object.write(file);
        // The file is closed before its bytes are read back by name, so the comparison sees the
        // finished file.
        file.close();
        return temp.readBytes("out.dat");
    }

    // Reads `object` from a file holding `bytes`; answers the file's error code afterwards, and
    // whether everything was read in `consumed`.
    std::int32_t readFrom(const std::string& bytes, ZThing& object, bool* consumed = nullptr) {
        // The input goes to in.dat while streamOf uses out.dat, so readFrom(streamOf(a), b) does
        // not mix up the two files. An earlier in.dat is replaced, which the loops over many
        // prefixes rely on.
        temp.writeBytes("in.dat", bytes);
        ZFile file;
        file.setName(temp.at("in.dat").c_str());
        file.open();
        object.read(file);
        // Equality means that the reader took the whole stream and left no trailing bytes. The
        // position is taken before the error code, while the file is still open.
        if (consumed != nullptr) *consumed = file.getPosition() == file.getSize();
        return file.getError();
    }

    // The test framework builds a new fixture for each test, so files are shared between the calls
    // within one test but not between tests.
    TempFolder temp;
};

// Has no record of its own and does not override getClass, so it answers with the root's record,
// or with null while the registry is empty.
struct Unregistered : ZThing {};

TEST_F(StreamTest, ClassIDsAreTheSignedProductOfTheNamesCharacters) {
    // The ID is the plain product of the character codes, here 59346540, which is the 0x03898E6C
    // that opens the bag streams below. An empty name leaves the starting value 1.
    EXPECT_EQ(ZClass::computeClassID("ZBag"), 90 * 66 * 97 * 103);
    EXPECT_EQ(ZClass::computeClassID("\xC8"), -56);  // a character above 127 counts negative
    EXPECT_EQ(ZClass::computeClassID(""), 1);
    struct Case {
        const char* name;
        std::uint32_t id;
    } cases[] = {
        {"ZArray", 0xC2AACEA8},  {"ZBag", 0x03898E6C},       {"ZColor", 0xFA067F50},
        {"ZNumber", 0x3FB11EF0}, {"ZThing", 0xC73AB280},     {"ZFile", 0xAE15F590},
        {"ZPoint", 0x4EC17D00},  {"ZRectangle", 0xD8002480}, {"ZSize", 0x40108B7C},
        {"ZString", 0xAE92F360},
    };
    for (const auto& c : cases) {
        // A failed lookup must stop the test here, since the record is used on the next lines.
        ZClass* record = ZClass::findClassNamed(c.name);
        ASSERT_NE(record, nullptr) << c.name;
        // IDs are signed 32-bit values, and many of these names give a product that wraps to a
        // negative one. The cast lets them be compared with the unsigned hex constants.
        EXPECT_EQ(static_cast<std::uint32_t>(record->getClassID()), c.id) << c.name;
        EXPECT_EQ(record->getVersion(), 1);
        // Looking up by name and by ID must lead to the very same record, not just to an equal
        // one.
        EXPECT_EQ(ZClass::findClass(record->getClassID()), record);
    }
    // The twelve framework names (the two text classes included) give twelve different IDs.
    EXPECT_NE(ZClass::computeClassID("ZStyleInfo"), ZClass::computeClassID("ZStyledText"));
}

TEST_F(StreamTest, TheRegistryKeepsTheOrderOfRegistration) {
    std::vector<std::string> names;
    for (ZClass* c = ZClass::getFirstClass(); c != nullptr; c = c->getNext())
        names.push_back(c->getName().getText());
    std::vector<std::string> expected = {"ZArray", "ZBag",   "ZColor",     "ZNumber", "ZThing",
                                         "ZFile",  "ZPoint", "ZRectangle", "ZSize",   "ZString"};
    // More classes may be registered behind these ten, so only the front of the list is compared.
    // The size check comes first because resize would otherwise pad a short list with empty names.
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
}

TEST_F(StreamTest, EachClassAnswersItsOwnRecordAndOthersTheRootsOne) {
    ZArray array;
    ZBag bag;
    ZColor color;
    ZNumber number;
    ZThing thing;
    ZFile file;
    ZPoint point;
    ZRectangle rectangle;
    ZSize size;
    ZString string;
    Unregistered other;
    struct Case {
        ZThing* object;
        const char* name;
    } cases[] = {
        {&array, "ZArray"}, {&bag, "ZBag"},       {&color, "ZColor"}, {&number, "ZNumber"},
        {&thing, "ZThing"}, {&file, "ZFile"},     {&point, "ZPoint"}, {&rectangle, "ZRectangle"},
        {&size, "ZSize"},   {&string, "ZString"}, {&other, "ZThing"}};
    // The call goes through a ZThing pointer, so the record depends on the object's real class.
    // The last case, an Unregistered, falls back to the name ZThing.
    for (const auto& c : cases) EXPECT_STREQ(c.object->getClass()->getName().getText(), c.name);
}

TEST_F(StreamTest, CreateObjectMakesADefaultHeapObject) {
    ZThing* made = ZClass::findClassNamed("ZRectangle")->createObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isOnHeap());
    // A new object starts at a count of 1 before anyone holds it, which is why the test can delete
    // it directly.
    EXPECT_EQ(made->getRefCount(), 1);
    EXPECT_STREQ(made->getClass()->getName().getText(), "ZRectangle");
    EXPECT_TRUE(static_cast<ZRectangle*>(made)->isEmpty());
    delete made;
}

TEST_F(StreamTest, ValueStreamsByteForByte) {
    ZString string("abc");
    ZNumber number(1.0);
    ZPoint point(1, -2);
    ZSize size(640, 480);
    ZRectangle rectangle(10, 20, 30, 40);
    ZColor color(65535, 128, 0);
    ZFile file;
    file.setName("a.dat");
    ZThing thing;
    // After the ID and version comes a 16-bit length and then the characters, without a closing
    // zero. Multi-byte values are stored with the high byte first.
    EXPECT_EQ(streamOf(string), hexBytes("AE92F360 00000001  0003 616263"));
    EXPECT_EQ(streamOf(number), hexBytes("3FB11EF0 00000001  3FF0000000000000"));
    // Coordinates take 16 bits each in two's complement, so -2 becomes FFFE.
    EXPECT_EQ(streamOf(point), hexBytes("4EC17D00 00000001  0001 FFFE"));
    EXPECT_EQ(streamOf(size), hexBytes("40108B7C 00000001  0280 01E0"));
    // A rectangle is stored as left, top, width and height, not as four edges. Reading it back
    // therefore gives right 10 + 30 = 40 and bottom 20 + 40 = 60.
    EXPECT_EQ(streamOf(rectangle), hexBytes("D8002480 00000001  000A 0014 001E 0028"));
    EXPECT_EQ(streamOf(color), hexBytes("FA067F50 00000001  FFFF 0080 0000"));
    // A file saves a zero marker byte and its name, here five characters, but none of its
    // contents. It need not exist or be open for this.
    EXPECT_EQ(streamOf(file), hexBytes("AE15F590 00000001  00  0005 612E646174"));
    EXPECT_EQ(streamOf(thing), "");  // the root writes nothing

    ZString s2;
    ZNumber n2;
    ZPoint p2;
    ZSize z2;
    ZRectangle r2;
    ZColor c2;
    ZFile f2;
    bool consumed = false;
    EXPECT_EQ(readFrom(streamOf(string), s2, &consumed), 0);
    EXPECT_TRUE(consumed);
    EXPECT_TRUE(s2 == string);
    EXPECT_EQ(readFrom(streamOf(number), n2), 0);
    EXPECT_EQ(n2.getValue(), 1.0);
    EXPECT_EQ(readFrom(streamOf(point), p2), 0);
    EXPECT_TRUE(p2 == point);
    EXPECT_EQ(readFrom(streamOf(size), z2), 0);
    EXPECT_EQ(z2.getWidth(), 640);
    EXPECT_EQ(z2.getHeight(), 480);
    EXPECT_EQ(readFrom(streamOf(rectangle), r2), 0);
    EXPECT_EQ(r2.getRight(), 40);
    EXPECT_EQ(r2.getBottom(), 60);
    EXPECT_EQ(readFrom(streamOf(color), c2), 0);
    EXPECT_TRUE(c2 == color);
    EXPECT_EQ(readFrom(streamOf(file), f2), 0);
    EXPECT_STREQ(f2.getName().getText(), "a.dat");
    // A file written by another version of a class is read all the same.
    ZPoint p3;
    // The stream carries version 7 while the registered version is 1. Only the class ID has to
    // match; the version is not a reason to refuse.
    EXPECT_EQ(readFrom(hexBytes("4EC17D00 00000007  0005 0006"), p3), 0);
    EXPECT_EQ(p3.getX(), 5);
}

TEST_F(StreamTest, ArrayStreams) {
    ZArray direct;
    direct.setIsDirect(true);
    direct.setSize(2);
    direct.putDirectDataAt(1, 0);
    direct.putDirectDataAt(0x01020304, 1);
    // The raw words in the machine's own (little-endian) order.
    std::string directBytes = hexBytes("C2AACEA8 00000001  00000002 01  01000000 04030201");
    // After the class info come the slot count in four bytes and one byte for the direct flag. The
    // words themselves keep the machine's order, so 0x01020304 appears as 04030201 although the
    // count before it has its high byte first.
    EXPECT_EQ(streamOf(direct), directBytes);

    ZArray objects;
    objects.setSize(3);
    objects.putAt(new ZPoint(1, 2), 0);
    objects.putAt(new ZString("x"), 2);
    // Each filled slot holds the class ID of its object, which tells the reader what to create,
    // and then the object's full stream, which opens with the same ID again. Slot 1 was left null
    // and is stored as four zero bytes.
    std::string objectBytes = hexBytes(
        "C2AACEA8 00000001  00000003 00"
        "4EC17D00  4EC17D00 00000001 0001 0002"
        "00000000"
        "AE92F360  AE92F360 00000001 0001 78");
    EXPECT_EQ(streamOf(objects), objectBytes);

    ZArray readDirect;
    bool consumed = false;
    EXPECT_EQ(readFrom(directBytes, readDirect, &consumed), 0);
    EXPECT_TRUE(consumed);
    EXPECT_TRUE(readDirect.getIsDirect());
    EXPECT_EQ(readDirect.getDirectDataAt(1), 0x01020304);

    ZArray readObjects;
    EXPECT_EQ(readFrom(objectBytes, readObjects, &consumed), 0);
    EXPECT_TRUE(consumed);
    // The size must be right before the slots are fetched and cast below.
    ASSERT_EQ(readObjects.getSize(), 3);
    auto* point = static_cast<ZPoint*>(readObjects.getAt(0));
    EXPECT_EQ(point->getY(), 2);
    // The count is the 1 from creation plus 1 for the array. A count still at 3 would mean that
    // the reader had kept a hold of its own, and the object would outlive the array.
    EXPECT_EQ(point->getRefCount(), 2);  // the array is its only holder
    EXPECT_EQ(readObjects.getAt(1), nullptr);
    EXPECT_STREQ(static_cast<ZString*>(readObjects.getAt(2))->getText(), "x");
}

TEST_F(StreamTest, BagStreams) {
    ZBag bag;
    // With a growSize of 2 the first append makes two slots, so the stream has a filled slot and a
    // free one.
    bag.setGrowSize(2);
    bag.append(new ZString("x"));
    // A bag writes its array part under its own class ID, then a second class info, then count,
    // growSize and minSize. The free slot is written as zeros, so the size is 2 while the count is
    // 1.
    std::string bytes = hexBytes(
        "03898E6C 00000001  00000002 00"
        "AE92F360  AE92F360 00000001 0001 78"
        "00000000"
        "03898E6C 00000001  00000001 00000002 00000000");
    EXPECT_EQ(streamOf(bag), bytes);

    ZBag copy;
    bool consumed = false;
    EXPECT_EQ(readFrom(bytes, copy, &consumed), 0);
    EXPECT_TRUE(consumed);
    EXPECT_EQ(copy.getCount(), 1);
    EXPECT_EQ(copy.getSize(), 2);
    EXPECT_EQ(copy.getGrowSize(), 2);
    EXPECT_EQ(copy.getMinSize(), 0);
    // The new entry takes the free slot. Had only the used slot come back, this append would have
    // had to grow the bag.
    copy.append(new ZString("y"));
    EXPECT_EQ(copy.getSize(), 2);  // the free slot came back with the bag

    // A bag nested in an array.
    ZArray outer;
    outer.setSize(1);
    auto* inner = new ZBag();
    inner->setIsDirect(true);
    inner->appendDirect(9);
    outer.putAt(inner, 0);
    ZArray outerCopy;
    EXPECT_EQ(readFrom(streamOf(outer), outerCopy), 0);
    auto* innerCopy = static_cast<ZBag*>(outerCopy.getAt(0));
    // The slot's class ID must lead to a ZBag and not to a plain array; otherwise the count would
    // be lost with the second half of the stream.
    EXPECT_STREQ(innerCopy->getClass()->getName().getText(), "ZBag");
    EXPECT_EQ(innerCopy->getCount(), 1);
    EXPECT_EQ(innerCopy->getDirectDataAt(0), 9);
}

TEST_F(StreamTest, StreamsCutShortStopAtTheEndAndKeepWhatWasRead) {
    std::string objectBytes = hexBytes(
        "C2AACEA8 00000001  00000003 00"
        "4EC17D00  4EC17D00 00000001 0001 0002"
        "00000000"
        "AE92F360  AE92F360 00000001 0001 78");
    // Every prefix of the stream reads without a crash or a report.
    for (std::size_t n = 0; n < objectBytes.size(); ++n) {
        ZArray array;
        std::int32_t error = readFrom(objectBytes.substr(0, n), array);
        EXPECT_TRUE(error == 0 || error == ZFile::EndOfFile) << n;
        EXPECT_LE(array.getSize(), 3) << n;
    }
    // A bag without its count has no entries.
    std::string bagBytes = hexBytes(
        "03898E6C 00000001  00000001 00"
        "AE92F360  AE92F360 00000001 0001 78"
        "03898E6C 00000001  00000001 00000001");
    for (std::size_t n = 0; n < bagBytes.size(); ++n) {
        ZBag bag;
        // An entry from before the read shows that a failed read also drops the old contents and
        // does not mix them with the new.
        bag.append(new ZString("old"));
        std::int32_t error = readFrom(bagBytes.substr(0, n), bag);
        if (n >= 8) {  // past the class info: the read began
            EXPECT_EQ(error, ZFile::EndOfFile) << n;
            // Once reading has begun, a cut anywhere empties the bag, even when its slot had
            // already been read in full. Slots without a valid count would leave the two out of
            // step.
            EXPECT_EQ(bag.getCount(), 0) << n;
            EXPECT_EQ(bag.getSize(), 0) << n;
        }
    }

    ZPoint point(7, 8);
    // The stream holds x = 1 but no y. The point keeps x = 7, so a value is stored only after all
    // its parts have arrived.
    EXPECT_EQ(readFrom(hexBytes("4EC17D00 00000001 0001"), point), ZFile::EndOfFile);
    EXPECT_EQ(point.getX(), 7);  // a value cut short is left as it was
    ZString string("keep");
    // The length claims 16 characters and two follow, so the old text stays.
    EXPECT_EQ(readFrom(hexBytes("AE92F360 00000001 0010 6162"), string), ZFile::EndOfFile);
    EXPECT_STREQ(string.getText(), "keep");
}

TEST_F(StreamTest, AbsurdSizesAndCountsAreRefusedBeforeAnythingIsAllocated) {
    // Each slot takes at least four bytes in a stream, so a claimed size can be checked against
    // what is left in the file. The last case claims 2 slots, which need 8 bytes, and has 4. A
    // negative size is a different error, since no file length could make it valid.
    struct Case {
        const char* what;
        const char* hex;
        std::int32_t error;
    } cases[] = {
        {"array of 2^31 - 1 slots", "C2AACEA8 00000001 7FFFFFFF 00", ZFile::EndOfFile},
        {"direct array of 2^31 - 1 words", "C2AACEA8 00000001 7FFFFFFF 01 00000000",
         ZFile::EndOfFile},
        {"negative size", "C2AACEA8 00000001 80000000 00", ZFile::ReadError},
        {"more slots than bytes", "C2AACEA8 00000001 00000002 00 00000000", ZFile::EndOfFile},
    };
    for (const auto& c : cases) {
        ZArray array;
        EXPECT_EQ(readFrom(hexBytes(c.hex), array), c.error) << c.what;
        EXPECT_EQ(array.getSize(), 0) << c.what;
    }

    // A nested array must leave room for the slots its outer array still has to read: here the
    // inner claims 3 slots, which fit in the file only if the outer's second slot did not.
    ZArray outer;
    // After the inner header 12 bytes remain. The inner's 3 slots would use them all, but the
    // outer's second slot needs 4 more, so 16 are required and the read is refused.
    EXPECT_EQ(readFrom(hexBytes("C2AACEA8 00000001 00000002 00"
                                "C2AACEA8  C2AACEA8 00000001 00000003 00"
                                "00000000 00000000 00000000"),
                       outer),
              ZFile::EndOfFile);
}

TEST_F(StreamTest, DamagedBagValuesLeaveTheBagEmpty) {
    struct Case {
        const char* what;
        const char* tail;  // count, growSize, minSize
    } cases[] = {
        {"count above the slots", "00000002 00000001 00000000"},
        {"negative count", "FFFFFFFF 00000001 00000000"},
        {"growSize 0", "00000000 00000000 00000000"},
        {"absurd growSize", "00000000 7FFFFFFF 00000000"},
        {"minSize above the slots", "00000000 00000001 00001000"},
        {"negative minSize", "00000000 00000001 FFFFFFFF"},
    };
    for (const auto& c : cases) {
        // The slot part is sound and all three numbers are present, so the error must come from
        // the values themselves. That is why ReadError is expected here and not EndOfFile.
        std::string bytes = hexBytes(
                                "03898E6C 00000001  00000001 00"
                                "AE92F360  AE92F360 00000001 0001 78"
                                "03898E6C 00000001") +
                            hexBytes(c.tail);
        ZBag bag;
        EXPECT_EQ(readFrom(bytes, bag), ZFile::ReadError) << c.what;
        EXPECT_EQ(bag.getCount(), 0) << c.what;
        // The slot holding "x" was read correctly before the bad numbers came up, and it has to be
        // given up again.
        EXPECT_EQ(bag.getSize(), 0) << c.what;
        // The refused number does not stay in the bag: growSize ends at 1 even where the stream
        // gave 0 or 7FFFFFFF.
        EXPECT_EQ(bag.getGrowSize(), 1) << c.what;
    }
}

TEST_F(StreamTest, DeeplyNestedArraysAreRefusedBeforeTheStackRunsOut) {
    std::string bytes;
    // Each 17-byte piece is an array with one slot, whose class ID announces the next array, so
    // together with the piece put in front the nesting is 1001 deep.
    for (int i = 0; i < 1000; ++i) bytes += hexBytes("C2AACEA8 00000001 00000001 00 C2AACEA8");
    bytes = hexBytes("C2AACEA8 00000001 00000001 00 C2AACEA8") + bytes;
    ZArray array;
    // The bytes also stop short after the last ID, which would give EndOfFile. ReadError shows
    // that the reader gave up on the depth before it got there.
    EXPECT_EQ(readFrom(bytes, array), ZFile::ReadError);
}

TEST_F(StreamTest, AFileStreamWithAnUnknownMarkerIsRefused) {
    ZFile file;
    file.setName("keep");
    // The marker byte is 01 where a saved file has 00. A complete name follows it, yet the old
    // name stays, so the marker is judged before the name is taken over.
    EXPECT_EQ(readFrom(hexBytes("AE15F590 00000001 01 0001 78"), file), ZFile::ReadError);
    EXPECT_STREQ(file.getName().getText(), "keep");
}

TEST_F(StreamTest, StreamingArraysForMoreThanASecondShowsTheWaitCursor) {
    platform::useSimulatedClock(0);
    ZMouse mouse;
    mouse.setCursor(ZMouse::Arrow);
    // The streaming code reaches the cursor through this global, which now points at a local
    // object. It has to be cleared again before the test returns.
    gMouse = &mouse;
    ZArray array;
    // The writes happen at 0, 100 and so on up to 1400 on the simulated clock, so the last ones
    // come more than a second after the first without any real waiting.
    for (int i = 0; i < 15; ++i) {
        streamOf(array);
        platform::advanceSimulatedClock(100);
    }
    gMouse = nullptr;
    platform::useRealClock();
    EXPECT_EQ(platform::cursorShape(), platform::CursorShape::Wait);
    // The cursor shape belongs to the whole process, so it is put back for the tests that follow.
    mouse.setCursor(ZMouse::Arrow);
}

using StreamDeathTest = StreamTest;

// Each statement runs in a child process, so the classes registered here do not reach the registry
// of the other tests. Fatal reports exit with code 0, which leaves the message as the only sign of
// which check stopped the program.
TEST_F(StreamDeathTest, RegistryMisuseEndsTheProgram) {
    EXPECT_EXIT(ZClass::findClassNamed("ZBag")->generateClassID(), ::testing::ExitedWithCode(0),
                "error box: ZClass::generateClassID: Class Already Registered!");
    // The same letters in another order give the same product, so this name collides with ZBag.
    EXPECT_EXIT(ZClass::registerClass("ZgaB", nullptr, 1), ::testing::ExitedWithCode(0),
                "error box: ZClass::generateClassID: Class ID Collision!");
    EXPECT_EXIT(ZClass::registerClass("ZBag", nullptr, 1), ::testing::ExitedWithCode(0),
                "error box: ZClass::generateClassID: Class ID Collision!");
    // 32 even characters multiply to a multiple of 2^32: the empty-slot marker.
    EXPECT_EXIT(ZClass::registerClass("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", nullptr, 1),
                ::testing::ExitedWithCode(0),
                "error box: ZClass::generateClassID: Class ID Collision!");
    // Zero marks an empty slot in array streams but is no valid ID here. Code that reads slots has
    // to test for zero before it looks up a class.
    EXPECT_EXIT(ZClass::findClass(0), ::testing::ExitedWithCode(0),
                "error box: ZClass::findClass: Class Was Not Registered\\.");
    EXPECT_EXIT(ZClass::findClass(12345), ::testing::ExitedWithCode(0),
                "error box: ZClass::findClass: Class Was Not Registered\\.");
    // Registering without a create function is accepted; the error comes only when an object is to
    // be made.
    EXPECT_EXIT(ZClass::registerClass("ZNoProc", nullptr, 1)->createObject(),
                ::testing::ExitedWithCode(0), "error box: ZClass::createObject: CreateProc==NULL!");
}

TEST_F(StreamDeathTest, AWrongOrUnknownClassInAStreamEndsTheProgram) {
    ZRectangle rectangle;
    // The object already exists, so its reader insists on its own class ID. A mismatch ends the
    // program and is not reported through the file's error code.
    EXPECT_EXIT(readFrom(hexBytes("4EC17D00 00000001 0001 0002 0003 0004"), rectangle),
                ::testing::ExitedWithCode(0), "error box: ZClass::readClassInfo: Invalid Class\\.");
    ZArray array;
    // The slot's ID is 0x3039, or 12345, which has no record, so there is nothing to create the
    // object with.
    EXPECT_EXIT(readFrom(hexBytes("C2AACEA8 00000001 00000001 00 00003039 00000000"), array),
                ::testing::ExitedWithCode(0),
                "error box: ZClass::findClass: Class Was Not Registered\\.");
    // The slot says ZPoint, the object's own stream says ZRectangle.
    EXPECT_EXIT(readFrom(hexBytes("C2AACEA8 00000001 00000001 00 4EC17D00"
                                  "D8002480 00000001 0001 0002 0003 0004"),
                         array),
                ::testing::ExitedWithCode(0), "error box: ZClass::readClassInfo: Invalid Class\\.");
    ZBag bag;
    // The array part is valid and empty, but the second class info, ahead of the count, names
    // ZArray where ZBag is needed. Both class infos of a bag are checked.
    EXPECT_EXIT(readFrom(hexBytes("03898E6C 00000001 00000000 00  C2AACEA8 00000001"
                                  "00000000 00000001 00000000"),
                         bag),
                ::testing::ExitedWithCode(0), "error box: ZClass::readClassInfo: Invalid Class\\.");
}

TEST(StreamWithoutRegistryDeathTest, WritingBeforeAnyRegistrationEndsTheProgram) {
    // Before anything is registered, as at start-up: the other tests of this program fill the
    // registry, so both checks run in a fresh copy of the program.
    FreshProcess fresh;
    // The child passes its answer through the exit code, since an expectation that failed there
    // would not reach the parent. The empty pattern accepts any output.
    EXPECT_EXIT(std::_Exit(Unregistered().getClass() == nullptr ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            Unregistered object;
            ZClass::of(object);
        },
        ::testing::ExitedWithCode(0), "error box: ZClass::findClass: Class Was Not Registered\\.");
}

}  // namespace
