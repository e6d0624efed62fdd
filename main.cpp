/*
 * Starts the program: the command line goes to RunSpinfolio, whose result becomes the exit status.
 */
#include "app/application.h"

int main(int argc, char** argv) { return spinfolio::RunSpinfolio(argc, argv); }
