<?php
declare(strict_types=1);

// Выводимый текст всегда проходит через e(): так в страницу не попадёт чужая разметка.
function e(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$title = 'Новая страница';
?>
<!DOCTYPE html>
<html lang="ru">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title><?= e($title) ?></title>
</head>
<body>
    <h1><?= e($title) ?></h1>
</body>
</html>
