// The tool exactly as lora-config starts it; only the paint probe linked beside it differs.
#include "window/startup.h"

int main(int argc, char *argv[])
{
    return startTool(argc, argv);
}
