// vrt5810: the desktop application.
#include "app/Application.h"

int main(int argc, char** argv) { return vrt::RunApplication(argc, argv); }
