#include "toolkit/core/StringList.h"

#include "toolkit/core/Exception.h"

#include <doctest/doctest.h>

TEST_CASE("a sorted list keeps its order, its objects and its rule for duplicates")
{
    TStringList list;
    list.AddObject("pear", &list);
    list.Add("Apple");
    list.SetSorted(true);
    CHECK(list.Add("fig") == 1);
    CHECK(list.Add("APPLE") == 0);
    CHECK(list.GetText() == "Apple\r\nfig\r\npear\r\n");
    CHECK(list.GetObjectAt(list.IndexOf("PEAR")) == &list);

    list.Duplicates = dupError;
    CHECK_THROWS_AS(list.Add("fig"), EListError);
    CHECK_THROWS_AS(list.Insert(0, "z"), EListError);
    CHECK_THROWS_AS(list.Get(3), EListError);
    CHECK_THROWS_AS(list.Delete(-1), EListError);
}

TEST_CASE("nested updates of a string list make one change")
{
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    {
        const UpdateGuard update{list};
        list.SetText("a\nb");
        list.Exchange(0, 1);
        CHECK(changes == 0);
    }
    CHECK(changes == 1);
}

TEST_CASE("a string list may be given its own strings")
{
    TStringList list;
    list.Add("Key=a text too long to be kept in place\nKeys=2");
    list.SetText(list[0]);
    list.AddStrings(list);
    list.Assign(list);
    CHECK(list.GetCount() == 4);
    CHECK(list.IndexOfName("KEYS") == 1);
}
