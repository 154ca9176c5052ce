// The fixture of a test with windows: TEST_CASE_FIXTURE(TGuiFixture, "..."). An exception that reaches the application
// fails the test instead of opening a box, and the forms that the application owns are destroyed at the end.
#pragma once

#include "tests/support/Gui.h"
#include "toolkit/controls/Application.h"

#include <doctest/doctest.h>

struct TGuiFixture : NonCopyable
{
    TGuiFixture()
    {
        Application().OnException = [this](const std::exception& exception) {
            Exceptions.emplace_back(exception.what());
        };
    }

    ~TGuiFixture()
    {
        Application().Shutdown();
        Application().OnException = nullptr;
        for (const AnsiString& message : Exceptions)
            FAIL_CHECK("The application was handed an exception: " << message);
    }

    static TDescribedForm& MakeForm(std::string_view description)
    {
        return *Application().CreateOwned<TDescribedForm>(description);
    }

    // A test that expects one takes it out of here.
    std::vector<AnsiString> Exceptions;
};
