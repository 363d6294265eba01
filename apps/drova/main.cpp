#include "editions/TarnwickMain.h"

int main(int argc, char **argv)
{
    return runTarnwick(argc, argv, EditionSettings::full());
}
