#include <cstdio>

int main() {
    std::puts("Tallycubes");
    return 0;
}
