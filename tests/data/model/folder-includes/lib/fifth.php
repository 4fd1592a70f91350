<?php
function fifth() {}
