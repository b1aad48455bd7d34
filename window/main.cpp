/*
 * Hands the command line to startTool() and returns its result as the exit code.
 */
#include "window/startup.h"

int main(int argc, char *argv[])
{
    return startTool(argc, argv);
}
