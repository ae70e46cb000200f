#include <cstdio>

int main(int, char**)
{
    std::puts("vortalis: no scene exists yet");
    return 0;
}
