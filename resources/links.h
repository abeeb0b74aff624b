/* resources/links.h: the web addresses the Launcher opens and shows. Used by
   the resource script and by the code, so that both always agree. */
#ifndef TARVO_RESOURCES_LINKS_H
#define TARVO_RESOURCES_LINKS_H

#define TARVO_MAKER_HOME_PAGE "http://corvath.example.com/"
#define TARVO_MAKER_HOME_LABEL "corvath.example.com"
#define TARVO_GAME_HOME_PAGE "http://www.tarvo.example.com/"
#define TARVO_GAME_HOME_LABEL "www.tarvo.example.com"
#define TARVO_MAKER_DRIVERS_PAGE "http://corvath.example.com/drivers/"

#endif
