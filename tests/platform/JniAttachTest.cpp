#include "platform/JniAttach.h"

#include <gtest/gtest.h>

// Stand-ins for the two declarations of the invocation interface: Android's header takes the
// environment as JNIEnv**, desktop JDKs as void**. Each records what it was handed.
namespace {

struct Env {};
Env theEnv;

struct AndroidStyleVM {
    int AttachCurrentThread(Env** env, void*)
    {
        *env = &theEnv;
        return 0;
    }
};

struct DesktopStyleVM {
    int AttachCurrentThread(void** env, void*)
    {
        *env = &theEnv;
        return 0;
    }
};

template <class VM>
void expectAttachFillsTheEnvironment()
{
    VM vm;
    Env* env = nullptr;
    EXPECT_EQ(Kelo::attachCurrentThread(vm, &env), 0);
    EXPECT_EQ(env, &theEnv);
}

} // namespace

TEST(JniAttach, CompilesAndAttachesAgainstBothDeclarations)
{
    expectAttachFillsTheEnvironment<AndroidStyleVM>();
    expectAttachFillsTheEnvironment<DesktopStyleVM>();
}
