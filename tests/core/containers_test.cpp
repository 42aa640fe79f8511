// ZArray, ZBag and ZClipboard: ownership through holders, growth and shrinking, and the error
// boxes of misuse.
#include <gtest/gtest.h>

#include "ZArray.h"
#include "ZBag.h"
#include "ZClipboard.h"
#include "ZString.h"

namespace {

struct Tracked : ZThing {
    explicit Tracked(int* deaths) : deaths(deaths) {}
    // The count lives with the test, so it must outlive the object. Tests that watch a container
    // being destroyed therefore declare it outside the container's block.
    ~Tracked() override { ++*deaths; }
    int* deaths;
};

TEST(ZArray, AnObjectLivesUntilTheLastArrayLetsGo) {
    int deaths = 0;
    auto* t = new Tracked(&deaths);
    ZArray a, b;
    // putAt does not grow the array, so the slots have to exist before anything is stored.
    a.setSize(1);
    b.setSize(1);
    a.putAt(t, 0);
    // A new object starts with a count of 1 and each holder adds one, so one array makes 2. The
    // object is destroyed when the last holder lets go, without the test giving up that first
    // count.
    EXPECT_EQ(t->getRefCount(), 2);
    b.putAt(t, 0);
    EXPECT_EQ(t->getRefCount(), 3);
    a.resetAt(0);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(a.getAt(0), nullptr);
    b.resetAt(0);
    EXPECT_EQ(deaths, 1);

    // A fresh object handed to one array is handed over: emptying the slot destroys it.
    auto* u = new Tracked(&deaths);
    a.putAt(u, 0);
    a.resetAt(0);
    EXPECT_EQ(deaths, 2);
}

TEST(ZArray, PutAtReleasesWhatTheSlotHeldAndStoringTheSameObjectAgainDoesNothing) {
    int deaths = 0;
    ZArray a;
    a.setSize(2);
    auto* first = new Tracked(&deaths);
    auto* second = new Tracked(&deaths);
    a.putAt(first, 0);
    // The slot is the only holder here. Releasing the old content before taking the new would
    // destroy the very object being stored.
    a.putAt(first, 0);
    EXPECT_EQ(first->getRefCount(), 2);
    a.putAt(second, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(a[0], second);
    a.putAt(nullptr, 0);  // null empties the slot
    EXPECT_EQ(deaths, 2);
}

TEST(ZArray, SetSizeReleasesTheCutSlotsAndAddsNullOnes) {
    int deaths = 0;
    ZArray a;
    a.setSize(5);
    for (int i = 0; i < 5; ++i) a.putAt(new Tracked(&deaths), i);
    ZThing* kept = a.getAt(1);
    // Slots 2, 3 and 4 are cut, which ends three of the five objects.
    a.setSize(2);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(a.getSize(), 2);
    EXPECT_EQ(a.getAt(1), kept);
    a.setSize(5);
    EXPECT_EQ(a.getAt(1), kept);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(a.getAt(i), nullptr);
    // A ZArray counts its slots, null ones included. ZBag differs: there the count covers only the
    // entries.
    EXPECT_EQ(a.getCount(), 5);
    a.setSize(0);
    EXPECT_EQ(deaths, 5);
    EXPECT_TRUE(a.isEmpty());
}

TEST(ZArray, DestructionReleasesEverySlot) {
    int deaths = 0;
    {
        ZArray a;
        a.setSize(3);
        a.putAt(new Tracked(&deaths), 0);
        // Slot 1 stays null, so destruction has to cope with a gap between two held objects.
        a.putAt(new Tracked(&deaths), 2);
    }
    EXPECT_EQ(deaths, 2);
}

TEST(ZArray, DirectStorageMoveSwapAndFind) {
    ZArray a;
    // The mode has to be chosen while the array has no slots; once it has a size, setIsDirect is
    // an error.
    a.setIsDirect(true);
    a.setSize(5);
    for (int i = 0; i < 5; ++i) a.putDirectDataAt(10 * (i + 1), i);
    a.putDirectDataAt(-7, 4);
    EXPECT_EQ(a.getDirectDataAt(4), -7);
    // The arguments are source, destination and count. The slots become 10 10 20 30 -7; copying
    // upwards from the first slot would have overwritten 20 and 30 before they were read and left
    // 10 in all of them.
    a.move(0, 1, 3);  // overlapping: 10 20 30 -> slots 1..3
    EXPECT_EQ(a.getDirectDataAt(0), 10);
    EXPECT_EQ(a.getDirectDataAt(1), 10);
    EXPECT_EQ(a.getDirectDataAt(2), 20);
    EXPECT_EQ(a.getDirectDataAt(3), 30);
    a.swap(0, 4);
    EXPECT_EQ(a.getDirectDataAt(0), -7);
    EXPECT_EQ(a.getDirectDataAt(4), 10);
    // A direct slot has no object to release, so resetting it just stores 0.
    a.resetAt(0);
    EXPECT_EQ(a.getDirectDataAt(0), 0);

    ZArray objects;
    objects.setSize(3);
    auto* s = new ZString("x");
    objects.putAt(s, 2);
    EXPECT_EQ(objects.findIndexOf(s), 2);
    ZString absent;
    // Searching takes no hold on its argument, so an object on the stack will do, though putAt
    // refuses one.
    EXPECT_EQ(objects.findIndexOf(&absent), -1);
}

TEST(ZBag, GrowsAndShrinksOneSlotAtATimeByDefault) {
    ZBag bag;
    auto* a = new ZString("a");
    auto* b = new ZString("b");
    auto* c = new ZString("c");
    bag.append(a);
    bag.append(b);
    bag.append(c);
    EXPECT_EQ(bag.getSize(), 3);
    EXPECT_EQ(bag.getCount(), 3);
    // The later entries move down to close the gap, so b and c change their index but keep their
    // order.
    bag.removeAt(0);
    EXPECT_EQ(bag.getSize(), 2);
    EXPECT_EQ(bag.getCount(), 2);
    EXPECT_EQ(bag.getAt(0), b);
    EXPECT_EQ(bag.getAt(1), c);
    EXPECT_EQ(b->getRefCount(), 2);  // moving took and dropped no reference

    ZString stranger("s");
    // Removing something the bag does not hold is quietly ignored, unlike removeAt with a bad
    // index.
    bag.remove(&stranger);
    EXPECT_EQ(bag.getCount(), 2);
    bag.remove(c);
    EXPECT_EQ(bag.getCount(), 1);
    EXPECT_EQ(bag.getSize(), 1);
}

TEST(ZBag, GrowsAndGivesBackInStepsOfGrowSizeAboveTheMinimum) {
    ZBag bag;
    // The step must be set before the first append, as it cannot be changed while the bag has
    // entries.
    bag.setGrowSize(10);
    bag.setIsDirect(true);
    for (int i = 0; i < 11; ++i) bag.appendDirect(i);
    // The first ten entries fill one step of ten slots and the eleventh adds another whole step.
    EXPECT_EQ(bag.getSize(), 20);
    EXPECT_EQ(bag.getCount(), 11);
    bag.removeAt(10);
    EXPECT_EQ(bag.getSize(), 10);  // ten slots free: given back at once
    bag.removeAt(0);
    EXPECT_EQ(bag.getSize(), 10);  // 10 - 10 < count 9: no shrink
    EXPECT_EQ(bag.getDirectDataAt(0), 1);
    EXPECT_EQ(bag.getDirectDataAt(8), 9);
    EXPECT_EQ(bag.getDirectDataAt(9), 0);  // the moved-down duplicate is cleared

    ZBag floor;
    floor.setMinSize(4);
    // Setting a minimum makes the slots at once, before there is any entry.
    EXPECT_EQ(floor.getSize(), 4);
    EXPECT_EQ(floor.getCount(), 0);
    // In use means having entries, not slots, so the minimum may still change although four slots
    // exist.
    floor.setMinSize(0);  // allowed
    floor.setMinSize(4);
    for (int i = 0; i < 5; ++i) floor.append(new ZString("x"));
    // The four minimum slots fill first; the fifth entry grows the bag by the default step of one.
    EXPECT_EQ(floor.getSize(), 5);
    while (!floor.isEmpty()) floor.removeAt(0);
    EXPECT_EQ(floor.getSize(), 4);  // never below the minimum
    floor.clear();
    EXPECT_EQ(floor.getSize(), 4);
}

TEST(ZBag, ClearAndDestructionReleaseTheEntries) {
    int deaths = 0;
    {
        ZBag bag;
        bag.append(new Tracked(&deaths));
        bag.append(new Tracked(&deaths));
        bag.clear();
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(bag.getSize(), 0);
        // A cleared bag can be filled again, and this entry is left for the destructor to release.
        bag.append(new Tracked(&deaths));
    }
    EXPECT_EQ(deaths, 3);
}

TEST(ZBag, ACopySharesTheEntriesAndKeepsTheSteps) {
    int deaths = 0;
    // The original is on the heap so that the test can delete it after the copy has gone and see
    // which of the two ends the shared entry.
    auto* bag = new ZBag();
    bag->setGrowSize(3);
    bag->setMinSize(5);
    auto* t = new Tracked(&deaths);
    bag->append(t);
    {
        ZBag copy(*bag);
        EXPECT_EQ(copy.getCount(), 1);
        EXPECT_EQ(copy.getGrowSize(), 3);
        EXPECT_EQ(copy.getMinSize(), 5);
        EXPECT_GE(copy.getSize(), 5);
        EXPECT_EQ(copy.getAt(0), t);
        // One for the new object and one for each of the two bags.
        EXPECT_EQ(t->getRefCount(), 3);
    }
    EXPECT_EQ(deaths, 0);
    delete bag;
    EXPECT_EQ(deaths, 1);

    ZBag direct;
    direct.setIsDirect(true);
    direct.appendDirect(42);
    ZBag directCopy(direct);
    // The storage mode is copied along with the values; without it the copy would take 42 for an
    // object pointer.
    EXPECT_TRUE(directCopy.getIsDirect());
    EXPECT_EQ(directCopy.getDirectDataAt(0), 42);
}

TEST(ZClipboard, HoldsOneObjectUntilCleared) {
    int deaths = 0;
    {
        ZClipboard clipboard;
        EXPECT_EQ(clipboard.getObject(), nullptr);
        auto* t = new Tracked(&deaths);
        clipboard.setContents(t, 7, 8);
        EXPECT_EQ(t->getRefCount(), 2);
        clipboard.setContents(t, 9, 10);  // the same object again stays alive
        EXPECT_EQ(deaths, 0);
        clipboard.clear();
        EXPECT_EQ(deaths, 1);
        // Clearing releases the object and zeroes the first value, but the second keeps the 10
        // from the last setContents.
        EXPECT_EQ(clipboard.getFirstValue(), 0);
        EXPECT_EQ(clipboard.getSecondValue(), 10);
        clipboard.setContents(new Tracked(&deaths), 1, 2);
    }
    EXPECT_EQ(deaths, 2);  // destruction clears
}

// Each misuse ends the program with its error box.
using ContainerDeathTest = ::testing::Test;

TEST(ContainerDeathTest, ArrayMisuse) {
    ZArray objects;
    objects.setSize(2);
    ZArray direct;
    direct.setIsDirect(true);
    direct.setSize(2);
    ZString local("local");

    // EXPECT_EXIT runs its statement in a child process, so the arrays here stay unchanged and can
    // be used again. The exit code is 0 for each error box, so only the message tells them apart;
    // it is a regular expression, hence the escaped brackets. Two null slots already count as in
    // use.
    EXPECT_EXIT(objects.setIsDirect(true), ::testing::ExitedWithCode(0),
                "error box: ZArray::setIsDirect: Array Is In Use");
    EXPECT_EXIT(objects[2], ::testing::ExitedWithCode(0),
                "error box: ZArray::operator\\[\\]: Index Out Of Range");
    EXPECT_EXIT(direct[0], ::testing::ExitedWithCode(0),
                "error box: ZArray::operator\\[\\]: Array Is Direct");
    EXPECT_EXIT(objects.getAt(-1), ::testing::ExitedWithCode(0),
                "error box: ZArray::getAt: Index Out Of Range");
    EXPECT_EXIT(direct.getAt(0), ::testing::ExitedWithCode(0),
                "error box: ZArray::getAt: Array Is Direct");
    // The range test comes first.
    EXPECT_EXIT(direct.getAt(5), ::testing::ExitedWithCode(0),
                "error box: ZArray::getAt: Index Out Of Range");
    EXPECT_EXIT(objects.getDirectDataAt(0), ::testing::ExitedWithCode(0),
                "error box: ZArray::getDirectDataAt: Array Is Not Direct");
    EXPECT_EXIT(direct.getDirectDataAt(2), ::testing::ExitedWithCode(0),
                "error box: ZArray::getDirectDataAt: Index Out Of Range");
    EXPECT_EXIT(objects.putAt(new ZString("x"), 2), ::testing::ExitedWithCode(0),
                "error box: ZArray::putAt: Index Out Of Range");
    EXPECT_EXIT(direct.putAt(new ZString("x"), 0), ::testing::ExitedWithCode(0),
                "error box: ZArray::putAt: Array Is Direct");
    // A holder destroys what it holds when the last one lets go, which must not happen to an
    // object on the stack.
    EXPECT_EXIT(objects.putAt(&local, 0), ::testing::ExitedWithCode(0),
                "error box: ZArray::putAt: Object Not On Heap");
    EXPECT_EXIT(objects.putDirectDataAt(1, 0), ::testing::ExitedWithCode(0),
                "error box: ZArray::putDirectDataAt: Array Is Not Direct");
    EXPECT_EXIT(direct.putDirectDataAt(1, 9), ::testing::ExitedWithCode(0),
                "error box: ZArray::putDirectDataAt: Index Out Of Range");
    EXPECT_EXIT(objects.resetAt(2), ::testing::ExitedWithCode(0),
                "error box: ZArray::resetAt: Index Out Of Range");
    // The source slots 0 and 1 exist, but the destination would be slots 1 and 2, one past the
    // end.
    EXPECT_EXIT(objects.move(0, 1, 2), ::testing::ExitedWithCode(0),
                "error box: ZArray::move: Index Out Of Range");
    // A count of zero is refused as well, not treated as nothing to do.
    EXPECT_EXIT(objects.move(0, 1, 0), ::testing::ExitedWithCode(0),
                "error box: ZArray::move: Index Out Of Range");
    EXPECT_EXIT(objects.move(2, 0, 1), ::testing::ExitedWithCode(0),
                "error box: ZArray::move: Index Out Of Range");
    EXPECT_EXIT(objects.swap(0, 2), ::testing::ExitedWithCode(0),
                "error box: ZArray::swap:: Index Out Of Range");
    EXPECT_EXIT(direct.findIndexOf(&local), ::testing::ExitedWithCode(0),
                "error box: ZArray::findIndexOf: Array Is Direct");
}

TEST(ContainerDeathTest, BagMisuse) {
    ZBag empty;
    ZBag used;
    used.append(new ZString("x"));

    EXPECT_EXIT(empty.setGrowSize(0), ::testing::ExitedWithCode(0),
                "error box: ZBag::setGrowSize: GrowSize Must Be Positive!\\.");
    // The value 2 would be accepted by an empty bag, so only the entry can cause this error.
    EXPECT_EXIT(used.setGrowSize(2), ::testing::ExitedWithCode(0),
                "error box: ZBag::setGrowSize: Cannot change GrowSize while Bag is in use\\.");
    // Zero is a valid minimum, as shown above, whereas a grow size of zero is not.
    EXPECT_EXIT(empty.setMinSize(-1), ::testing::ExitedWithCode(0),
                "error box: ZBag::setMinSize: MinSize Must Be Positive!\\.");
    EXPECT_EXIT(used.setMinSize(2), ::testing::ExitedWithCode(0),
                "error box: ZBag::setMinSize: Cannot change MinSize while Bag is in use\\.");
    // Only entries can be removed: a slot past the count is not one.
    ZBag floor;
    floor.setMinSize(3);
    // Slot 1 lies inside the three minimum slots, but the count is 0 and that is the limit for
    // removal.
    EXPECT_EXIT(floor.removeAt(1), ::testing::ExitedWithCode(0),
                "error box: ZBag::removeAt: Index Out Of Range");
}

}  // namespace
