#include "editor/base/FastStringList.h"
#include "editor/base/NotifierList.h"
#include "editor/base/RecordList.h"
#include "editor/base/SortedList.h"

#include <doctest/doctest.h>

#include <climits>
#include <functional>
#include <string>

TEST_CASE("a sorted list orders the whole range of integers and treats duplicates as told")
{
    TRizoSortedList<int> list;
    for (const int item : {20, INT_MAX, INT_MIN, 10, 30})
        list.Add(item);
    CHECK(std::vector(list.begin(), list.end()) == std::vector{INT_MIN, 10, 20, 30, INT_MAX});
    CHECK(list.FindNearest(20) == TListSearch{true, 2});
    CHECK(list.FindNearest(25) == TListSearch{false, 2});

    CHECK(list.Add(20) == 2);
    list.Duplicates = dupError;
    CHECK_THROWS_WITH_AS(list.Add(30), "List does not allow duplicates ($01e)", EListError);
    CHECK(list.GetCount() == 5);
    list.Duplicates = dupAccept;
    list.Add(20);
    CHECK(list.IndexOf(20) == 2);
    CHECK(list.Remove(30) == 4);
    CHECK(list.Remove(30) == -1);

    list.SetSorted(false);
    list.Insert(0, 15);
    CHECK(list.IndexOf(15) == 0);
    // Where a sorted list would name the insertion point, an unsorted one has none.
    CHECK(list.Find(INT_MAX) == TListSearch{true, 5});
    CHECK(list.Find(25) == TListSearch{false, -1});
    CHECK(list.FindByKey(INT_MIN + 1) == TListSearch{false, -1});
    list.SetSorted(true);
    CHECK(list.IndexOf(15) == 2);
    CHECK(list.Find(25) == TListSearch{false, 5});
}

TEST_CASE("a record list grows in steps and checks its indexes")
{
    TRizoRecordList<int> list;
    for (const int capacity : {4, 8, 12, 28, 44, 60, 76, 95}) {
        list.SetCount(list.GetCapacity());
        list.Add();
        CHECK(list.GetCapacity() == capacity);
    }
    CHECK_THROWS_WITH(list.Delete(77), "List Index out of bounds Index: 77");
    CHECK_THROWS(list.Get(-1));
}

TEST_CASE("a record list names its first free record, which a larger count takes in")
{
    TRizoRecordList<std::string> list;
    for (const int count : {0, 1, 2, 3, 4}) {
        CAPTURE(count);
        // Full at 0 and at 4.
        list.Get(count) = std::string(count + 20, 'x');
        list.SetCount(count + 1);
        CHECK(list.Get(count) == std::string(count + 20, 'x'));
        CHECK_THROWS_WITH(list.Get(count + 2), Format("List Index out of bounds Index: %d", count + 2).c_str());
        CHECK(list.Get(count + 1).empty());
    }
    CHECK(list.GetCapacity() == 8);

    // A deleted record leaves nothing behind in the free one, and a smaller count empties those it lets go.
    list.Delete(0);
    CHECK(list.GetLast() == std::string(24, 'x'));
    CHECK(list.Get(4).empty());
    list.SetCount(2);
    list.SetCount(4);
    CHECK(std::vector(list.begin(), list.end()) ==
          std::vector<std::string>{std::string(21, 'x'), std::string(22, 'x'), "", ""});
    list.Clear();
    CHECK(list.GetCapacity() == 0);
    CHECK(list.Get(0).empty());
    CHECK_THROWS(list.Get(1));
}

TEST_CASE("a word table finds the longest entry that ends with a word of the text")
{
    TFastStringList<int> words{false};
    words.WithSpaces = true;
    for (const char* word : {"End While", "in", "end", "int", "end if", "go to", "end if then"})
        words.Add(word, 0);

    const struct
    {
        std::string_view Text;
        int KeyLen;
        std::string_view Entry;
    } cases[] = {{"INT x", 3, "int"},       {"inte", 4, ""},        {"end x", 3, "end"},
                 {"end if x", 3, "end if"}, {"end ifx", 3, "end"},  {"end while", 3, "End While"},
                 {"go to;", 2, "go to"},    {"go together", 2, ""}, {"end if then", 3, "end if then"}};
    for (const auto& test : cases) {
        CAPTURE(test.Text.data());
        auto [found, index] = words.FindEx(test.Text, test.KeyLen);
        REQUIRE(found == !test.Entry.empty());
        if (int len = test.KeyLen; found) {
            words.FindLastEx(test.Text, index, len);
            CHECK(words[index].Word == test.Entry);
            CHECK(len == Length(test.Entry));
        }
    }
}

TEST_CASE("a notifier that is removed during a notification is not called, and no other is skipped")
{
    struct TClient : TObject
    {
        int Calls = 0;
        std::function<void()> Reply = [] {};
        TRizoNotifyEvent Event{this, &TClient::Notified};

        void Notified(TObject*, TNotifyRecord*)
        {
            ++Calls;
            Reply();
        }
    } a, b, c, d;

    TRizoNotifierList list;
    for (const TClient* client : {&d, &a, &b, &c, &d})
        list.AddItem(client->Event);
    a.Reply = [&] {
        CHECK(d.Calls == 0);
        list.DeleteItem(a.Event);
        list.DeleteItem(c.Event);
    };
    list.SendNotification(nullptr);
    CHECK(std::vector{a.Calls, b.Calls, c.Calls, d.Calls} == std::vector{1, 1, 0, 1});
}
